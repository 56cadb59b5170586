#include "platform/ui/prompter.h"

#include "platform/ui/message_box_prompter.h"

namespace {
TPrompter* gPrompter = nullptr;
}  // namespace

TPrompter& Prompter() {
    static TMessageBoxPrompter programs;
    return gPrompter ? *gPrompter : programs;
}

TPrompter* SetPrompter(TPrompter* prompter) {
    TPrompter* old = gPrompter;
    gPrompter = prompter;
    return old;
}
