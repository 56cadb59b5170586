#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/language.h"
#include "core/language_texts.h"
#include "core/resource_routines.h"
#include "platform/rtl/gbk_codec.h"
#include "platform/rtl/ini_file.h"
#include "platform/rtl/sys_utils.h"

namespace {

// Every key of section Other-Main with its text in the Chinese and the
// English file, in the order of the text variables, as the language table
// gives them (nullptr: wording of the about box, free).
struct TTextRow {
    const char* Key;
    const char* Chinese;
    const char* English;
};

const TTextRow TextRows[] = {
    {"MarkWeightCaption", "秤重", "Weighing"},
    {"MarkNoneWeightCaption", "非秤重(无条码)", "Non-weighing(no barcode)"},
    {"MarkNormalCaption", "普通条码商品", "Ordinary barcode goods"},
    {"VersionCaption", "版本", "version"},
    {"CopyRightCaption", nullptr, nullptr},
    {"AutoDetectScaleCaption", "自动搜索电子秤", "Searching the scale automatically "},
    {"AutoDetectScaleFoundCaption", "共发现 %d 台电子秤。", "Discover  %d scales  totally."},
    {"AutoDetectScaleNotFoundCaption", "未发现电子秤。", "Not discover the scale。"},
    {"ResetDatabaseCaption", "重新初始化本机数据库，确定吗？", "Re-initialize the local database，yes？"},
    {"ResetDatabaseCompleteCaption", "数据库初始化完成。", "Data initialize complete。"},
    {"FetchDataCompleteCaption", "数据回收成功！", "Data recycaled success！"},
    {"DeleteDataCompleteCaption", "数据删除成功！", "Data delete success！"},
    {"InputFileCaption", "请输入文件号(10进制):", "Please input the document number (10 Binary):"},
    {"InputFileErrorCaption", "请输入正确的文件号！", "Please input the right document number！"},
    {"InputFileEmptyCaption", "未输入文件号。", "Not input the document number。"},
    {"FetchBackAsCompleteCaption", "数据回收成功！", "Data recycaled success！"},
    {"InputScaleNoCaption", "请输入秤号:", "Please input the scale number:"},
    {"InputScaleNoErrorCaption", "请输入正确的秤号(1~254)！", "Please input the right scale number(1~254)！"},
    {"InputScaleNoEmptyCaption", "未输入秤号。", "Not input the number of the scale。"},
    {"FetchDataHintCaption", "正在从电子秤传送数据...", "Transmiting the data from scale..."},
    {"CompressDatabaseCompleteCaption", "数据库压缩完成。", "Compresse the database finished。"},
    {"ImportFileNotExistsCaption", "错误！导入的源文件不存在！", "Error！the import original document not exist！"},
    {"ImportConfirmationCaption", "开始导入商品资料吗？（对于存在的商品将自动覆盖）",
     "Start to import the commodity material？（it will be covered for already existed commodity automatically）"},
    {"ImportErrorCaption",
     "导入过程中，遇到错误，您可以查看源始数据中的 [ 秤码 ] 是否存在重复等情况。最后一次报告的错误信息是:",
     "Errored in import process，you can through the [PLU]in the original data to check whether repeat or not and so on.The last time to report the error message is:"},
    {"DeleteRecordsCaption", "删除当前选中的 [ %d ] 条记录吗？", "Delete the chosen [ %d ] items record？"},
    {"DeleteRecordCaption", "删除当前 [ 1 ] 条记录吗？", "Delete the  [ 1 ] record？"},
    {"DeleteAllRecordsCaption", "删除所有商品资料吗？", "Delete all the commodity material？"},
    {"DeleteBreakCaption", "中断操作。", "Interrupt operation。"},
    {"FilterCaption", "请输入“店内码”或者“品名”内容，进行自动匹配并过滤:",
     "Please input \"item code\"or \"commodity\"content,to match and filter automatically:"},
    {"SortCaption", "请直接点击显示商品资料的表格标题列头。可以按住【Ctrl】键进行多列排序。",
     "Please click the column head which chart displaying the commodity material。Can press on【Ctrl】to order more lines。"},
    {"DownloadPartialCaption", "请先选中需要下传的商品。可以按住【Ctrl】键进行多个商品的选中。",
     "Please choose the needed transmit goods。can press on【Ctrl】to choose many goods。"},
    {"ExportCaption", "商品资料导出", "commodity material export"},
    {"ExportCompleteCaption", "数据导出成功！", "Data are exported  successfully！"},
    {"ImportCaption", "商品资料导入", "Commodity material import"},
    {"AutoPluDown", "已经启用自动导入并增量传送商品资料到电子秤。下次执行时间为:",
     "Already started import and increment transmit the commodity material to scale automatically。Next time is:"},
    {"FetchBackToDatabaseCaption", "商品资料从电子秤回收成功并已经成功写入本地数据库。",
     "The commodity material already recycled successfully from scale and writed into lacal database successfully"},
    {"DetectOneScaleCaption", "发现电子秤", "Discover scales"},
    {"CreatePluDataCaption", "数据处理完毕。", "Data deal completed。"},
    {"AutoPluDownTLD", "已经启用自动传送“托利多电子秤商品资料格式文件”到电子秤。下次执行时间为:",
     "Already started automatically transmit\"Toledo scale commodity material format document\"to scale。Next time is :"},
    {"FileNotFoundCaption", "文件不存在！", "File does not exist！"},
    {"FetchShopTextHintCaption", "正在从电子秤传送店名及文本数据...",
     "Being transmitted the shop name and text data from the electronic scale..."},
    {"ReadmeCaption", nullptr, nullptr},
    {"BarCodeTypeAmtCaption", "金额", "amount"},
    {"BarCodeTypeWgtCaption", "重量", "Weight "},
    {"BarCodeTypeQtyCaption", "数量", "quantity"},
    {"SocketConnectErrorCaption", "网络连接失败", "Internet connection failed"},
    {"NetworkTestThreadCaption", "网络连接测试", "Network connectivity testing"},
    {"DetectThreadCaption", "自动搜索电子秤", " =search the scale automatically "},
    {"DeleteFileThreadCaption", "删除电子秤中“商品资料档”", "Delete the commodity material files which in scales"},
    {"BMImportCaption", "部门", "department"},
    {"PLUImportCaption", "秤码", "PLU code"},
    {"PLUNameImportCaption", "品名", "Name of commodity"},
    {"PriceImportCaption", "销售单价", "Sale unit price"},
    {"CsprcImportCaption", "成本单价", "cost unit price"},
    {"OpenPriceImportCaption", "单价开放", "Open price"},
    {"ItemNoImportCaption", "店内码", "Item code"},
    {"BCDFlagImportCaption", "条码标识(F1F2)", "F1F2"},
    {"WGHFlagIMportCaption", "商品性质(0秤重;1非秤重;2普通条型码)",
     "The nature of the goods(0weighing;1non-weighing;2common barcode)"},
    {"QTYImportCaption", "预包装数", "Pre-packing quantity"},
    {"BCDFormatImportCaption", "条码格式", "Barcode format"},
    {"BCDKindImportCaption", "条码类型", "Barcode type"},
    {"VldDayImportCaption", "保值日期", "guarantee date"},
    {"PWGHImportCaption", "预设皮重", "preinstall tare"},
    {"PLTableImportCaption", "配料表", "list of ingredients"},
    {"SpecImportCaption", "特殊信息", "Specific information"},
    {"BCDImportCaption", "条型码", "Barcode"},
    {"LFmtImportCaption", "标签格式", "Lable format"},
    {"SDayImportCaption", "出售日期", "The sale date"},
    {"STimImportCaption", "出售时间", "The sale time"},
    {"PackTimImportCaption", "包装时间", "The packing time"},
    {"PackDayImportCaption", "包装日期", "The packing date "},
    {"TraceCodeImportCaption", "追溯编号", "traceability numbers"},
    {"EnableVldTimeImportCaption", "印保值日期", "Print the expiration dates"},
    {"EnableSDayImportCaption", "印出售日期", "Print the date of sale "},
    {"EnableSTimImportCaption", "印出售时间", "Print the time of sale"},
    {"EnablePackDateImportCaption", "印包装日期", "Print the date of packing"},
    {"EnablePackTimeImportCaption", "印包装时间", "Print the time of packing"},
    {"EnableTraceCodeImportCaption", "印追溯码", " =Print the traceability numbers"},
    {"FileFormatErrorCaption", "该文件格式不是电子秤商品主档的原始格式！",
     "This document's format isn't the commodity  master files original format of the scale该文件格式不是电子秤商品主档的原始格式！"},
    {"DownloadPLUFileThreadCaption", "传送商品档文件", "transmit commodity document"},
    {"DownloadPLUUpdatedThreadCreateDataCaption", "克隆数据...", "Cloning data..."},
    {"DownloadPLUUpdatedThreadSendDataCaption", "传送商品...", "transmit commodity..."},
    {"DownloadPLUUpdatedThreadFilterDataCaption", "过滤数据...", "Filtering data..."},
    {"DownloadShopNameThreadCaption", "传送店名档", "transmit the shop name files"},
    {"DownloadTextFileThreadCaption", "传送文本档", "transmit the text files"},
    {"DownloadKeysThreadCaption", "传送预设键档", "transmit the default button files"},
    {"DownloadPrintLabelThreadCaption", "传送标签格式", "transmit the lable Format "},
    {"DownloadPLUMergeThreadGetDataCaption", "获取商品资料档", "gain the commodity material files"},
    {"DownloadPLUMergeThreadMergeDataCaption", "合并商品档", "merge commodity files"},
    {"DownloadPLUMergeThreadCopyDataCaption", "复制资料...", "Copy material..."},
    {"DownloadPLUMergeThreadCaption", "合并传送商品资料", "merge the transmit commodity material"},
    {"DownloadPLUFileTLDThreadCaption", "传送“托利多格式”商品档文件", "transmit\"Toledo style\" commodity document"},
    {"DownloadPrintLabelShopTextThreadCaption", "传送标签及店名文本", "transmit the lable and shop text"},
    {"DownloadPrintLabelShopTextThreadSendLabelCaption", "传送标签格式", "transmit the style of lable"},
    {"DownloadPrintLabelShopTextThreadSendShopNameCaption", "传送店名", "transmit shop name"},
    {"DownloadPrintLabelShopTextThreadSendTextCaption", "传送文本", "transmit  text"},
    {"PrintLabelPanelCaption", "标签面板", "The Lable"},
    {"SaveBreakCaption", "保存中断。", "Save interrupt。"},
    {"InputPrintLabelNoCaption", "请输入您需要读取的标签号：", "please input the lable number which you need to read "},
    {"SaveQueryCaption", "标签内容已经被修改，需要保存吗？", "Lable content already been modified，save？"},
    {"LabelParamCaption", "标签参数", "Tag parameters"},
    {"PluNoCaption", "商品编号", "Commodity numbers"},
    {"AmountCaption", "总价", "Total price"},
    {"SlprcCaption", "单价", "Unit price"},
    {"WeightCaption", "重量", "weight"},
    {"QtyCaption", "数量", "quantity"},
    {"PackDateCaption", "包装日期", "The date of packing"},
    {"PackTimeCaption", "包装时间", "The time of packing"},
    {"PluNameCaption", "品名", "commodity"},
    {"SaleDateCaption", "出售日期", "Sale date"},
    {"SaleTimeCaption", "出售时间", "Sale time"},
    {"BarCodeCaption", "条型码", "Barcode"},
    {"ShopNameCaption", "店名", "Shop name"},
    {"ValidDateCaption", "保质期", "quality guarantee period"},
    {"DptIDCaption", "主组号", "The major group number "},
    {"ScaleIDCaption", "秤号", "The scale number"},
    {"IngreCaption", "成分", "constituent"},
    {"DscCaption", "特殊信息", "Special information"},
    {"TareCaption", "皮重", "Tare"},
    {"Text1Caption", "文本1", "Text1"},
    {"Text2Caption", "文本2", "Text2"},
    {"Text3Caption", "文本3", "Text3"},
    {"Text4Caption", "文本4", "Text4"},
    {"Text5Caption", "文本5", "Text5"},
    {"Text6Caption", "文本6", "Text6"},
    {"Text7Caption", "文本7", "Text7"},
    {"Text8Caption", "文本8", "Text8"},
    {"Text9Caption", "文本9", "Text9"},
    {"Text10Caption", "文本10", "Text10"},
    {"Text11Caption", "文本11", "Text11"},
    {"Text12Caption", "文本12", "Text12"},
    {"Text13Caption", "文本13", "Text13"},
    {"Text14Caption", "文本14", "Text14"},
    {"Text15Caption", "文本15", "Text15"},
    {"Text16Caption", "文本16", "Text16"},
    {"AddrCaption", "产地", "producing area"},
    {"TraceNoCaption", "追溯码", "traceability numbers"},
    {"TotalPluNoCaption", "汇总商品编号", "summarizing  the commodity numbers"},
    {"TotalPackDateCaption", "汇总包装日期", "summarizing the date of packing "},
    {"TotalWeightCaption", "汇总重量", "summarizing  the weight"},
    {"TotalQtyCaption", "汇总数量", "summarizing the quantity"},
    {"TotalQtyUnitCaption", "汇总数量单位", "summarizing the units of quantity"},
    {"TotalPackTimeCaption", "汇总包装时间", "summarizing the time of packing"},
    {"TotalAmountCaption", "汇总总计", "summarizing total"},
    {"TotalBarCodeCaption", "汇总条型码", "summarizing the barcode "},
    {"Text17Caption", "文本17", "Text 17"},
    {"Text18Caption", "文本18", "Text 18"},
    {"Text19Caption", "文本19", "Text 19"},
    {"Text20Caption", "文本20", "Text 20"},
    {"NoSelectScaleErrorCaption", "没有选中任何一台电子秤。", "Not chosen anyone scale "},
    {"ObjectCaption", "项目", "Item"},
    {"ColumnCaption", "栏位", "Column"},
    {"StartCaption", "起始位", "Start"},
    {"LengthCaption", "长度", "Length"},
    {"RecvShopNameCompleteCaption", "店名设置资料回收成功。",
     "The material of Stores name setting recycled successful"},
    {"RecvTextFileCompleteCaption", "文本设置资料回收成功。", "The material of text setting recycled successful"},
    {"MustSelectScaleCaption", "请选择电子秤。", "Please choose the electronic scale"},
    {"DeleteScaleKeysCaption", "已经删除了所选择的电子秤的预设键设置。",
     "Have been deleted chooses the default button electronic Settings of electronic scale "},
    {"DeleteAllScaleKeysCaption", "已经删除了所有电子秤的预设键设置。",
     "Have been deleted the default button settings  of all the electronic scale"},
    {"InputScalesWhenCopyKeysCaption",
     "您决定要将当前选中的电子秤的预设键设置复制到哪些电子秤中？请输入这些电子秤秤号(如果有多个秤号，用逗号(,)作为秤号间隔)：",
     "Which scale do you want to copy the choosed default button of electronic scale to?please input the number of the scale (if there are many numbers of the scales ,use a comma to separate them )"},
    {"CopyKeysCompleteCaption", "复制完成。", "Copy completed。"},
    {"NoDefineScaleCaption", "未定义此电子秤。请在“秤号设置”中定义此电子秤的信息。",
     "The electronic scale undefined,please define its information in \"scale number seeting \"。"},
    {"RecvScaleKyesCompleteCaption", "单品键设置资料回收成功。",
     "The material of PLU botton setting recycled successful ."},
    {"ComponentStatusNoPrint", "&0.不打印", "&0.NoPrint"},
    {"ComponentStatusPrintWhenWeight", "&3.秤重打印", "&3.PrintWhenWeight"},
    {"ComponentStatusPrintWhenNotWeight", "&4.非秤重打印", "&4.PrintWhenNotWeight"},
    {"ComponentStatusAllPrint", "&7.全打印", "&7.Print"},
    {"FuncNotSupport", "此功能不被支持！", "Function not be supported."},
    {"UploadTranDataCaption", "正在采集交易数据", "Recieving tran data"},
    {"DownloadFontDataThreadCaption", "传送字库文件", "Send Font Data"},
};

// The built-in texts that differ from the Chinese file (the language
// table's list of exceptions).
const std::map<std::string_view, std::string_view> BuiltInExceptions = {
    {"InputFileCaption", "请输入文件号(10 进制):"},
    {"InputScaleNoErrorCaption", "请输入正确的秤号(1 ~254)！"},
    {"ImportErrorCaption",
     "导入过程中，遇到错误，您可以查看源始数据中的 [秤码] 是否存在重复等情况。最后一次报告的错误信息是:"},
    {"DeleteRecordsCaption", "删除当前选中的[%d]条记录吗？"},
    {"DeleteRecordCaption", "删除当前[1]条记录吗？"},
    {"FuncNotSupport", "功能不被支持！"},
    {"UploadTranDataCaption", "正在采集交易数据..."},
};

std::string TLanguageTexts::*MemberOf(std::string_view key)
{
    for (const TLanguageTextKey& k : LanguageTextKeys)
        if (k.Key == key)
            return k.Member;
    return nullptr;
}

// The file's lines after decoding, split at CR LF only.
std::vector<std::string> FileLines(const char* resource)
{
    InitLanguageResources();
    const std::string text = GbkToUtf8(ResourceBytes(resource));
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", from)) {
        lines.push_back(text.substr(from, at - from));
        from = at + 2;
    }
    EXPECT_EQ(from, text.size()) << resource << ": the last line ends with CR LF";
    return lines;
}

class LanguageTable : public ::testing::Test {
protected:
    void TearDown() override
    {
        LanguageTexts = TLanguageTexts{};
        LanguageIni().Clear();
    }
};

} // namespace

TEST_F(LanguageTable, BothFilesHoldEveryTextAsTheTableSays)
{
    ASSERT_EQ(std::size(TextRows), LanguageTextKeys.size());
    for (const bool english : {false, true}) {
        const char* resource = english ? "English" : "Chiness";
        const std::vector<std::string> lines = FileLines(resource);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], "[Other-Main]") << resource;
        for (const std::string& line : lines) {
            EXPECT_EQ(line.find('\n'), std::string::npos) << resource << ": " << line;
            EXPECT_EQ(line.find('\r'), std::string::npos) << resource << ": " << line;
        }
        std::size_t next = 1;
        for (const TTextRow& row : TextRows) {
            // The keys stand in the order of the variables, one line each.
            ASSERT_LT(next, lines.size()) << resource << " ends before " << row.Key;
            const std::string& line = lines[next++];
            const std::string prefix = std::string(row.Key) + "=";
            ASSERT_EQ(line.compare(0, prefix.size(), prefix), 0) << resource << ": " << line << " for " << row.Key;
            const std::string value = line.substr(prefix.size());
            const char* expected = english ? row.English : row.Chinese;
            if (expected)
                EXPECT_EQ(value, expected) << resource << " " << row.Key;
            else
                EXPECT_FALSE(Trim(value).empty()) << resource << " " << row.Key;
        }
        // After the last text only the windows' sections follow.
        std::string section;
        for (; next < lines.size(); ++next) {
            const std::string& line = lines[next];
            if (line.rfind("[frm_", 0) == 0) {
                section = line.substr(1, line.size() - 2);
                continue;
            }
            EXPECT_FALSE(section.empty()) << resource << ": " << line << " after the last text";
            EXPECT_NE(line.find('='), std::string::npos) << resource << ": " << line;
        }
    }
}

TEST_F(LanguageTable, LoadedTextsAreTheFilesValues)
{
    for (const bool english : {false, true}) {
        LoadLanguage(english ? "English" : "Chiness");
        for (const TTextRow& row : TextRows) {
            std::string TLanguageTexts::*member = MemberOf(row.Key);
            ASSERT_NE(member, nullptr) << row.Key;
            const char* expected = english ? row.English : row.Chinese;
            // The INI reader trims the spaces around a value.
            if (expected)
                EXPECT_EQ(LanguageTexts.*member, Trim(expected)) << row.Key;
            else
                EXPECT_FALSE((LanguageTexts.*member).empty()) << row.Key;
        }
    }
}

TEST_F(LanguageTable, BuiltInTextsAreTheChineseFileSaveTheListedOnes)
{
    const TLanguageTexts builtIn;
    for (const TTextRow& row : TextRows) {
        std::string TLanguageTexts::*member = MemberOf(row.Key);
        ASSERT_NE(member, nullptr) << row.Key;
        if (!row.Chinese) {
            EXPECT_FALSE((builtIn.*member).empty()) << row.Key;
            continue;
        }
        const auto exception = BuiltInExceptions.find(row.Key);
        const std::string_view expected = exception != BuiltInExceptions.end() ? exception->second : row.Chinese;
        EXPECT_EQ(builtIn.*member, expected) << row.Key;
    }
}
