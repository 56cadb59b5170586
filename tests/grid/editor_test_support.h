#pragma once
// What the cell editor tests share: a grid on a shown window over goods
// with a size from a pick list, a unit from a key pick list, a day, a
// quantity and the quantity's word looked up in a second dataset; typing
// as the user does.
#include <memory>
#include <string>

#include "controls/x_edits.h"
#include "grid/x_db_grid.h"
#include "grid/x_grid_inplace_edit.h"
#include "grid/x_popup_list.h"
#include "platform/db/data_source.h"
#include "platform/db/dataset.h"
#include "platform/db/field.h"
#include "platform/ui/forms.h"
#include "tests/support/ui_test_support.h"

// Data columns of the fixture.
enum EditorCol { colName, colSize, colUnit, colDay, colQty, colWord, colFlag };

class EditorFixture {
public:
    EditorFixture()
    {
        EnsureApplication();
        TFieldDefs defs;
        defs.Add({"NAME", TFieldType::ftString, 10});
        defs.Add({"SIZE", TFieldType::ftString, 10});
        defs.Add({"UNIT", TFieldType::ftString, 2});
        defs.Add({"DAY", TFieldType::ftDate});
        defs.Add({"QTY", TFieldType::ftInteger});
        defs.Add({"FLAG", TFieldType::ftBoolean});
        Data.CreateDataSet(defs);
        TFieldDefs words;
        words.Add({"N", TFieldType::ftInteger});
        words.Add({"WORD", TFieldType::ftString, 10});
        Words.CreateDataSet(words);
        for (auto [n, word] : {std::pair{1, "one"}, std::pair{2, "two"}, std::pair{3, "three"}}) {
            Words.Append();
            Words.FieldByName("N").SetAsInteger(n);
            Words.FieldByName("WORD").SetAsString(word);
            Words.Post();
        }
        Words.First();
        Data.AddLookupField({"WORD", TFieldType::ftString, 10, "QTY", &Words, "N", "WORD"});
        AddRow("apple", "small", "1", 2);
        AddRow("pear", "large", "3", 1);
        Data.First();

        Form = std::make_unique<TForm>(nullptr);
        Form->SetBounds(0, 0, 640, 300);
        Form->HandleNeeded();
        Grid = new TXDBGrid(Form.get());
        Grid->SetParent(Form.get());
        Grid->SetBounds(0, 0, 600, 200);
        for (const char* name : {"NAME", "SIZE", "UNIT", "DAY", "QTY", "WORD", "FLAG"})
            Grid->Columns().Add()->SetFieldName(name);
        TStringList sizes;
        for (const char* s : {"small", "medium", "large"})
            sizes.Add(s);
        Grid->Columns().Items(colSize)->SetPickList(&sizes);
        TStringList units;
        TStringList keys;
        for (const char* s : {"kg", "piece", "box"})
            units.Add(s);
        for (const char* s : {"1", "2", "3"})
            keys.Add(s);
        Grid->Columns().Items(colUnit)->SetPickList(&units);
        Grid->Columns().Items(colUnit)->SetKeyList(&keys);
        Grid->Columns().Items(colQty)->SetButtonStyle(cbsUpDown);
        Grid->Columns().Items(colFlag)->SetCheckboxes(true);
        Neighbour = new TXEdit(Form.get());
        Neighbour->SetParent(Form.get());
        Neighbour->SetBounds(10, 220, 100, 20);
        Grid->SetDataSource(&Source);
        Grid->SetOptions(Grid->Options() + TDBGridOptions{dgAlwaysShowEditor});
    }

    void AddRow(const char* name, const char* size, const char* unit, int qty)
    {
        Data.Append();
        Data.FieldByName("NAME").SetAsString(name);
        Data.FieldByName("SIZE").SetAsString(size);
        Data.FieldByName("UNIT").SetAsString(unit);
        Data.FieldByName("DAY").SetAsString("2026-12-01");
        Data.FieldByName("QTY").SetAsInteger(qty);
        Data.FieldByName("FLAG").SetAsBoolean(false);
        Data.Post();
    }

    // The editor over data column Col (made when first shown).
    TXDBGridInplaceEdit* EditorAt(int Col)
    {
        Grid->SetSelectedIndex(Col);
        Grid->SetEditorMode(true);
        return Editor();
    }
    TXDBGridInplaceEdit* Editor() const { return static_cast<TXDBGridInplaceEdit*>(Grid->InplaceEditor()); }
    // The window shown and the editor focused, as when the user works in it.
    bool Focus() { return ShowAndFocus(*Form, Editor()); }
    // A key as the user presses it in the focused control.
    static void Press(int Key, Qt::KeyboardModifiers Mods = Qt::NoModifier, const QString& Text = {})
    {
        PressKey(Key, Mods, Text);
    }
    static void Type(const std::string& Text) { TypeKeys(Text); }
    // A left click at a client point of the editor: press and release.
    void ClickEditor(int X, int Y)
    {
        SendClientMouse(Editor(), QEvent::MouseButtonPress, X, Y, Qt::LeftButton);
        SendClientMouse(Editor(), QEvent::MouseButtonRelease, X, Y, Qt::NoButton);
    }
    // The middle of the editor's button.
    TPoint ButtonPoint() const
    {
        const TRect r = Editor()->ButtonRect();
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }

    TDataSet Data;
    TDataSet Words;
    TDataSource Source{&Data};
    std::unique_ptr<TForm> Form;
    TXDBGrid* Grid = nullptr;
    TXEdit* Neighbour = nullptr;
};
