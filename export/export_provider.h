#pragma once
// The list of export kinds the windows offer, in menu order. Each entry is
// the kind's class: its class operations (caption, description, file
// filter) and its constructor, so a window needs no knowledge of the kinds.
#include <memory>
#include <string>
#include <vector>

#include "export/export_basic.h"

class TClassInfo;

struct TZ7ExportClass {
    const TClassInfo* Info = nullptr; // class name and published properties
    std::string (*GetCaption)() = nullptr;
    std::string (*GetDescription)() = nullptr;
    // "caption|*.ext" for the window's file dialog.
    std::string (*GetFileFilter)() = nullptr;
    // A new export object of this kind without owner.
    std::unique_ptr<TZ7ExportBasic> (*Create)() = nullptr;
};

class TZ7ExportProvider {
public:
    // Lists the text, CSV, Excel, dBase and database kinds in that order.
    TZ7ExportProvider();

    int Count() const { return static_cast<int>(FItems.size()); }
    // Raises EListError "List index out of bounds (%d)" outside 0..Count-1.
    const TZ7ExportClass& GetItem(int Index) const;

private:
    std::vector<TZ7ExportClass> FItems;
};

// The one provider of the program.
const TZ7ExportProvider& ExportProvider();
