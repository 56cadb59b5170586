#include "platform/rtl/string_list.h"

#include <algorithm>

#include "platform/rtl/file_utils.h"
#include "platform/rtl/gbk_codec.h"
#include "platform/rtl/sys_utils.h"

int TStrings::Add(std::string value)
{
    FItems.push_back(std::move(value));
    return Count() - 1;
}

void TStrings::AddStrings(const TStrings& other)
{
    for (const auto& s : other.FItems)
        Add(s);
}

void TStrings::Insert(int index, std::string value)
{
    FItems.insert(FItems.begin() + std::clamp(index, 0, Count()), std::move(value));
}

void TStrings::Delete(int index) { FItems.erase(FItems.begin() + index); }

void TStrings::Exchange(int a, int b)
{
    std::swap(FItems.at(static_cast<std::size_t>(a)), FItems.at(static_cast<std::size_t>(b)));
}

int TStrings::IndexOf(std::string_view value) const
{
    for (int i = 0; i < Count(); ++i)
        if (SameText(FItems[static_cast<std::size_t>(i)], value))
            return i;
    return -1;
}

int TStrings::IndexOfName(std::string_view name) const
{
    for (int i = 0; i < Count(); ++i)
        if (SameText(Names(i), name) && FItems[static_cast<std::size_t>(i)].find('=') != std::string::npos)
            return i;
    return -1;
}

std::string TStrings::Names(int index) const
{
    const std::string& s = (*this)[index];
    std::size_t eq = s.find('=');
    return eq == std::string::npos ? std::string() : s.substr(0, eq);
}

std::string TStrings::ValueFromIndex(int index) const
{
    const std::string& s = (*this)[index];
    std::size_t eq = s.find('=');
    return eq == std::string::npos ? std::string() : s.substr(eq + 1);
}

std::string TStrings::Values(std::string_view name) const
{
    int i = IndexOfName(name);
    return i < 0 ? std::string() : ValueFromIndex(i);
}

void TStrings::SetValue(std::string_view name, std::string_view value)
{
    int i = IndexOfName(name);
    if (value.empty()) {
        if (i >= 0)
            Delete(i);
        return;
    }
    std::string line = std::string(name) + "=" + std::string(value);
    if (i >= 0)
        SetString(i, line);
    else
        Add(line);
}

std::string TStrings::Text() const
{
    std::string out;
    for (const auto& s : FItems)
        out += s + "\r\n";
    return out;
}

void TStrings::SetText(std::string_view text)
{
    Clear();
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t e = text.find_first_of("\r\n", i);
        if (e == std::string_view::npos) {
            Add(std::string(text.substr(i)));
            break;
        }
        Add(std::string(text.substr(i, e - i)));
        i = e + 1;
        if (text[e] == '\r' && i < text.size() && text[i] == '\n')
            ++i;
    }
}

std::string TStrings::CommaText() const
{
    std::string out;
    for (std::size_t n = 0; n < FItems.size(); ++n) {
        const std::string& s = FItems[n];
        if (n)
            out += ',';
        bool quote = s.empty() ? false : s.find_first_of(" ,\"\t") != std::string::npos;
        if (quote) {
            out += '"';
            for (char c : s)
                out += c == '"' ? std::string("\"\"") : std::string(1, c);
            out += '"';
        } else {
            out += s;
        }
    }
    return out;
}

void TStrings::SetCommaText(std::string_view text)
{
    Clear();
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && static_cast<unsigned char>(text[i]) <= ' ')
            ++i;
    };
    skipBlanks();
    while (i < text.size()) {
        std::string item;
        if (text[i] == '"') {
            ++i;
            while (i < text.size()) {
                if (text[i] == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        item += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += text[i++];
            }
        } else {
            while (i < text.size() && text[i] != ',' && static_cast<unsigned char>(text[i]) > ' ')
                item += text[i++];
        }
        Add(item);
        skipBlanks();
        if (i < text.size() && text[i] == ',') {
            ++i;
            skipBlanks();
            if (i == text.size())
                Add("");
        }
    }
}

void TStrings::LoadFromFile(const std::string& path, TTextEncoding encoding)
{
    std::string bytes = ReadFileBytes(path);
    SetText(encoding == TTextEncoding::Gbk ? GbkToUtf8(bytes) : bytes);
}

void TStrings::SaveToFile(const std::string& path, TTextEncoding encoding) const
{
    std::string text = Text();
    WriteFileAtomic(path, encoding == TTextEncoding::Gbk ? Utf8ToGbk(text) : text);
}

void TStringList::SetSorted(bool sorted)
{
    if (sorted && !FSorted)
        Sort();
    FSorted = sorted;
}

void TStringList::Sort()
{
    std::stable_sort(FItems.begin(), FItems.end(),
                     [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; });
}

int TStringList::Add(std::string value)
{
    if (!FSorted)
        return TStrings::Add(std::move(value));
    auto it = std::lower_bound(FItems.begin(), FItems.end(), value,
                               [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; });
    if (it != FItems.end() && SameText(*it, value))
        return static_cast<int>(it - FItems.begin());
    it = FItems.insert(it, std::move(value));
    return static_cast<int>(it - FItems.begin());
}
