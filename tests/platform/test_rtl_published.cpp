// A class that publishes an ancestor's property again: name-based access
// (and so window translation and the property stream) reaches the class's
// own one, in the ancestor's place.
#include <gtest/gtest.h>

#include <string>

#include "platform/rtl/component.h"
#include "platform/rtl/published.h"

namespace {

class TBoxed : public TComponent {
    PUBLISHED_CLASS(TBoxed, TComponent)
public:
    using TComponent::TComponent;
    std::string Caption;
    int Width = 0;
};

// Shows its caption on a label of its own, not on the box.
class TLabelled : public TBoxed {
    PUBLISHED_CLASS(TLabelled, TBoxed)
public:
    using TBoxed::TBoxed;
    std::string LabelCaption;
};

} // namespace

const TClassInfo& TBoxed::StaticClassInfo()
{
    static const TClassInfo info(TPublished<TBoxed>()
                                     .String("Caption", &TBoxed::Caption, &TBoxed::Caption)
                                     .Integer("Width", &TBoxed::Width, &TBoxed::Width, 0));
    return info;
}

const TClassInfo& TLabelled::StaticClassInfo()
{
    static const TClassInfo info(
        TPublished<TLabelled>().String("caption", &TLabelled::LabelCaption, &TLabelled::LabelCaption));
    return info;
}

namespace {

TEST(RtlPublished, ARedeclaredPropertyHidesTheAncestorsInItsPlace)
{
    TLabelled labelled(nullptr);
    const TPropInfo* caption = GetPropInfo(labelled, "Caption");
    ASSERT_NE(caption, nullptr);
    caption->SetString(labelled, "Weight");
    EXPECT_EQ(labelled.LabelCaption, "Weight");
    EXPECT_EQ(labelled.Caption, "");
    EXPECT_EQ(caption->GetString(labelled), "Weight");

    const auto& props = TLabelled::StaticClassInfo().Properties();
    const auto& inherited = TBoxed::StaticClassInfo().Properties();
    ASSERT_EQ(props.size(), inherited.size()) << "one Caption, not two";
    for (std::size_t i = 0; i < props.size(); ++i)
        EXPECT_EQ(props[i]->Name == "caption" ? std::string("Caption") : props[i]->Name, inherited[i]->Name) << i;

    // The ancestor itself keeps its own.
    TBoxed boxed(nullptr);
    GetPropInfo(boxed, "Caption")->SetString(boxed, "Box");
    EXPECT_EQ(boxed.Caption, "Box");
}

} // namespace
