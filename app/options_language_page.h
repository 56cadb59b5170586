#pragma once
// The options window's language choice; the chosen language is used from
// the next start of the program.
class TComponent;
class TXGrpPage;
class TXLabelComboBox;

class TSetupLanguagePage {
public:
    TSetupLanguagePage(TComponent* Form, TXGrpPage* Page);
    // The embedded languages, the configured one selected (case ignored).
    void Load();
    // The selected language into the configuration; none selected keeps it.
    void Store() const;

    TXLabelComboBox* edt_Language = nullptr;
};
