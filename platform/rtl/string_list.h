#pragma once
// Ordered lists of strings with the platform's name=value conventions.
#include <string>
#include <string_view>
#include <vector>

enum class TTextEncoding { Utf8, Gbk };

class TStrings {
public:
    virtual ~TStrings() = default;

    int Count() const { return static_cast<int>(FItems.size()); }
    const std::string& operator[](int index) const { return FItems.at(static_cast<std::size_t>(index)); }
    const std::string& Strings(int index) const { return (*this)[index]; }
    void SetString(int index, std::string value) { FItems.at(static_cast<std::size_t>(index)) = std::move(value); }

    virtual int Add(std::string value);
    void AddStrings(const TStrings& other);
    void Insert(int index, std::string value);
    void Delete(int index);
    void Clear() { FItems.clear(); }
    void Exchange(int a, int b);
    int IndexOf(std::string_view value) const; // ignoring ASCII case, as the platform
    int IndexOfName(std::string_view name) const;

    // "name=value" lines.
    std::string Names(int index) const;
    std::string ValueFromIndex(int index) const;
    std::string Values(std::string_view name) const;
    void SetValue(std::string_view name, std::string_view value); // empty value deletes the line

    // Lines joined with CR LF; setting splits at CR, LF or CR LF.
    std::string Text() const;
    void SetText(std::string_view text);
    // Comma-separated, quoting items that hold spaces, commas or quotes.
    std::string CommaText() const;
    void SetCommaText(std::string_view text);

    void LoadFromFile(const std::string& path, TTextEncoding encoding = TTextEncoding::Utf8);
    void SaveToFile(const std::string& path, TTextEncoding encoding = TTextEncoding::Utf8) const;

    const std::vector<std::string>& Items() const { return FItems; }
    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

protected:
    std::vector<std::string> FItems;
};

class TStringList : public TStrings {
public:
    TStringList() = default;
    TStringList(std::initializer_list<std::string> items)
    {
        for (const auto& s : items)
            Add(s);
    }

    // A sorted list keeps its order on Add (ASCII case ignored) and drops duplicates.
    bool Sorted() const { return FSorted; }
    void SetSorted(bool sorted);
    void Sort();
    int Add(std::string value) override;

private:
    bool FSorted = false;
};
