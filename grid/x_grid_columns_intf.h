#pragma once
// The grid's columns, data source and selected rows as a small interface,
// for components that know no grid class (an export, a column chooser).
// The grid's lifetime does not follow references to it: callers must not
// keep it beyond the grid's owner. Column indexes are data columns.
#include <string>

class TDataSource;
class TStrings;
class TXCustomDBGrid;

class IXGridColumns {
public:
    // {5B7F3800-01FC-40B2-B564-FBB15A6E9D45}
    static constexpr const char* IID = "{5B7F3800-01FC-40B2-B564-FBB15A6E9D45}";
    virtual ~IXGridColumns() = default;

    virtual int GetColumnCount() = 0;
    virtual void GetColumnFieldName(int Index, std::string& Name) = 0;
    virtual void GetColumnCaption(int Index, std::string& Caption) = 0;
    virtual bool GetColumnVisible(int Index) = 0;
    virtual TDataSource* GetDataSource() = 0;
    virtual void SetColumnVisible(int Index, bool Value) = 0;
    // Appends every column's FieldName; the list is not emptied first.
    virtual void GetFieldNames(TStrings& List) = 0;
    // Moves the columns showing the listed fields (case ignored) to the
    // list's positions; names without a column are skipped.
    virtual void SetColumnOrder(const TStrings& List) = 0;
    // Appends the bookmarks of the selected rows.
    virtual void GetSelectedBookmarks(TStrings& List) = 0;
};

// The grid's implementation of the interface (owned by the caller, and
// valid while the grid lives). Indexes outside the columns raise EListError.
class TXGridColumnsAdapter : public IXGridColumns {
public:
    explicit TXGridColumnsAdapter(TXCustomDBGrid& Grid) : FGrid(Grid) {}

    int GetColumnCount() override;
    void GetColumnFieldName(int Index, std::string& Name) override;
    void GetColumnCaption(int Index, std::string& Caption) override;
    bool GetColumnVisible(int Index) override;
    TDataSource* GetDataSource() override;
    void SetColumnVisible(int Index, bool Value) override;
    void GetFieldNames(TStrings& List) override;
    void SetColumnOrder(const TStrings& List) override;
    void GetSelectedBookmarks(TStrings& List) override;

private:
    TXCustomDBGrid& FGrid;
};
