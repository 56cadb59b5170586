#include "platform/report/report_strings.h"

#include <memory>
#include <mutex>
#include <utility>

#include "platform/rtl/file_utils.h"
#include "platform/rtl/gbk_codec.h"
#include "platform/rtl/ini_file.h"
#include "platform/rtl/string_list.h"
#include "platform/rtl/sys_utils.h"

namespace {

struct TBuiltInString {
    std::string_view Key;
    std::string_view Text;
};

constexpr TBuiltInString BuiltInStrings[] = {
    {"SNo", "No"},
    {"SYes", "Yes"},
    {"SFormat21", "1234.5"},
    {"SFormat22", "1234.50"},
    {"SFormat23", "1,234.5"},
    {"SFormat24", "1,234.50"},
    {"SFormat25", "Custom"},
    {"SFormat26", "中文大写"},
    {"SFormat51", "0/1"},
    {"SFormat52", "Yes/No"},
    {"SFormat53", "X/-"},
    {"SFormat54", "是/否"},
    {"SPreview", "预览"},
    {"SPageOf", "第 %d 页  共 %d 页"},
    {"SFirstPage", "首页"},
    {"SPriorPage", "上页"},
    {"SNextPage", "下页"},
    {"SLastPage", "末页"},
    {"SZoomIn", "放大"},
    {"SZoomOut", "缩小"},
    {"SWholePage", "整页"},
    {"SPageWidth", "页宽"},
    {"SPrint", "打印"},
    {"SClose", "关闭"},
    {"SNoPreviewWindow", "This program has no report preview window"},
    {"SNoReportWizard", "This program has no report wizard"},
    {"ShowText", "显示文字"},
    {"Code39", "Code39码"},
    {"EAN_13", "EAN_13码"},
    {"EAN_8", "EAN_8码"},
    {"UPC_A", "UPC_A码"},
    {"UPC_E", "UPC_E码"},
    {"InterLeaved25", "InterLeaved25码"},
    {"CodaBar", "CodaBar码"},
    {"Code128", "Code128码"},
    {"SUnknownVariable", "Unknown variable or field: %s"},
    {"SNoDataSetField", "Data set %s has no field %s"},
    {"SCannotWrite", "Cannot write the file %s"},
};

std::mutex& Lock()
{
    static std::mutex m;
    return m;
}

std::unique_ptr<TMemIniFile>& Loaded()
{
    static std::unique_ptr<TMemIniFile> ini;
    return ini;
}

const TMemIniFile& LanguageFile()
{
    auto& ini = Loaded();
    if (!ini) {
        ini = std::make_unique<TMemIniFile>();
        const std::string path = ResolvePath(ProgramFolder(), "FR.lng");
        if (FileExists(path)) {
            TStringList lines;
            lines.SetText(GbkToUtf8(ReadFileBytes(path)));
            ini->SetStrings(lines);
        }
    }
    return *ini;
}

} // namespace

std::string frLoadStr(std::string_view Key)
{
    std::string_view builtIn;
    for (const TBuiltInString& s : BuiltInStrings)
        if (SameText(s.Key, Key))
            builtIn = s.Text;
    std::lock_guard lock(Lock());
    return LanguageFile().ReadString("Strings", Key, builtIn);
}

void frReloadStrings()
{
    std::lock_guard lock(Lock());
    Loaded().reset();
}
