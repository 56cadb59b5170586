#pragma once
// The export engine's base: an export kind is a component that writes the
// visible rows of an open dataset into an outside file or database. The
// window that runs an export answers its questions (may an existing file be
// replaced?) and shows its progress through the events below; the engine
// itself never opens a window.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/dataset.h"
#include "platform/rtl/component.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/string_list.h"

// One exported column: the field's full name and the field itself.
struct TExportField {
    std::string Name;
    TField* Field = nullptr;
};
using TExportFieldList = std::vector<TExportField>;

// The field types a kind keeps; all others are left out of its exports.
using TExportFieldTypes = std::vector<TFieldType>;
// string, the integers but byte, float, money, the date-times, fixed and wide strings.
const TExportFieldTypes& TextExportFieldTypes();
// The same without time fields.
const TExportFieldTypes& DBFExportFieldTypes();

class TZ7ExportBasic : public TComponent {
    PUBLISHED_CLASS(TZ7ExportBasic, TComponent)
public:
    // Asked before an existing target file is replaced; true when the user agreed.
    using TConfirmReplaceEvent = std::function<bool(TZ7ExportBasic& sender, const std::string& fileName)>;
    // The percent of the rows written so far, each time it changes (and 100 at the end).
    using TExportProgressEvent = std::function<void(TZ7ExportBasic& sender, int percent)>;

    explicit TZ7ExportBasic(TComponent* AOwner);
    ~TZ7ExportBasic() override;

    static std::string GetCaption() { return std::string(); }
    static std::string GetDescription() { return std::string(); }

    TStrings* Fields() const { return FFields.get(); }
    void SetFields(const TStrings& value);
    const std::string& DataSetName() const { return FDataSetName; }
    void SetDataSetName(std::string value) { FDataSetName = std::move(value); }
    bool OnlyMarked() const { return FOnlyMarked; }
    void SetOnlyMarked(bool value) { FOnlyMarked = value; }

    TConfirmReplaceEvent OnConfirmReplace;
    TExportProgressEvent OnProgress;

    // The public entry: exports every visible row of dataSet. No dataset:
    // nothing happens. Raises "数据没有打开." and "没有任何数据." before
    // anything is written; the dataset's cursor and controls are restored
    // whatever happens.
    void ExportDataSet(TComponent* Sender, TDataSet* DataSet);

    // The name with its bracketed date-time templates expanded with now.
    static std::string ExpandFileName(std::string_view Name);
    static std::string ExpandFileName(std::string_view Name, TDateTime now);

    void Assign(const TPersistent& Source) override;

protected:
    // Removes from FieldList every entry this kind does not export.
    virtual void PrepareFields(TExportFieldList& FieldList, const TStrings& Fields);
    // The base rule followed by this kind's field types.
    void PrepareFieldsOfTypes(TExportFieldList& FieldList, const TStrings& Fields, const TExportFieldTypes& kept);
    // Writes the target; Bookmarks is a list of bookmark texts or none.
    virtual void Execute(TDataSet& DataSet, const TExportFieldList& FieldList, const TStrings* Bookmarks) = 0;

    // Walks the rows in export order (the bookmarked rows when OnlyMarked
    // is set and a list is given, else every row from the first), calling
    // write on each with its 1-based number, and reports the progress.
    void ForEachRow(TDataSet& DataSet, const TStrings* Bookmarks, const std::function<void(int rowNo)>& write);
    // Whether target may be written: never one of the program's own files
    // (raises), an existing file only when OnConfirmReplace agrees (false
    // when the user declined; raises when nobody was there to ask).
    bool CheckTarget(const std::string& target);

private:
    void Export(TDataSet& DataSet);

    std::unique_ptr<TStringList> FFields;
    std::string FDataSetName;
    bool FOnlyMarked = false;
};

// The text form of a field's value as the exports write it: trimmed of
// blanks and control characters at both ends; a time field's as "hh:nn:ss".
std::string TrimmedFieldText(const TField& field);
