#pragma once
// Sets a flag for the length of a scope and restores what it was, also when
// the scope ends by an exception (re-entry guards, "now syncing" flags).
class TScopedFlag {
public:
    explicit TScopedFlag(bool& flag, bool value = true) : FFlag(flag), FOld(flag) { flag = value; }
    ~TScopedFlag() { FFlag = FOld; }
    TScopedFlag(const TScopedFlag&) = delete;
    TScopedFlag& operator=(const TScopedFlag&) = delete;

private:
    bool& FFlag;
    bool FOld;
};
