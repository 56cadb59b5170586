#include "platform/report/report_design_kind.h"

namespace {

std::vector<TfrDesignKind>& Kinds()
{
    static std::vector<TfrDesignKind> kinds;
    return kinds;
}

} // namespace

void frRegisterDesignKind(const TfrDesignKind& Kind)
{
    for (TfrDesignKind& k : Kinds())
        if (k.Type == Kind.Type) {
            k = Kind;
            return;
        }
    Kinds().push_back(Kind);
}

const std::vector<TfrDesignKind>& frDesignKinds() { return Kinds(); }

const TfrDesignKind* frFindDesignKind(TfrObjectType Type)
{
    for (const TfrDesignKind& k : Kinds())
        if (k.Type == Type)
            return &k;
    return nullptr;
}
