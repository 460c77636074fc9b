#include "devtools/screenshots/ScreenshotTaker.h"

#include "engine/scene/Fields.h"

#include <gtest/gtest.h>

namespace Corvanta::VLW::Tools::ScreenshotTaker {
namespace {

Fields Collection(int start, int end) {
    Fields fields("ModelCollection");
    fields.Add("startIndex", {double(start)});
    fields.Add("endIndex", {double(end)});
    return fields;
}

TEST(ScreenshotTaker, KeepsItsDefaultsUntilAScreenGivesItsOwnSettings) {
    ScreenshotTaker::Settings settings;
    settings.ReadFields(Fields("ScreenshotTaker"));
    EXPECT_EQ(settings.m_ScreenshotSize, 4096);
    EXPECT_EQ(settings.m_ObjectSuffix, "_object");
    EXPECT_EQ(settings.m_ShadowSuffix, "_shadow");
    EXPECT_FLOAT_EQ(settings.m_ScreenshotDelay, 0.1f);
    EXPECT_TRUE(settings.m_ModelCollections.empty());

    Fields fields("ScreenshotTaker");
    fields.Add("screenshotSize", {2048.0});
    fields.Add("objectSuffix", {std::string("_front")});
    fields.Add("screenshotDelay", {0.5});
    fields.Add("modelCollections", {FieldValue::List{{Collection(0, 4)}, {Collection(5, 9)}}});
    settings.ReadFields(fields);
    EXPECT_EQ(settings.m_ScreenshotSize, 2048);
    EXPECT_EQ(settings.m_ObjectSuffix, "_front");
    EXPECT_EQ(settings.m_ShadowSuffix, "_shadow");
    EXPECT_FLOAT_EQ(settings.m_ScreenshotDelay, 0.5f);
    ASSERT_EQ(settings.m_ModelCollections.size(), 2u);
    EXPECT_EQ(settings.m_ModelCollections[1].m_StartIndex, 5);
    EXPECT_EQ(settings.m_ModelCollections[1].m_EndIndex, 9);
}

} // namespace
} // namespace Corvanta::VLW::Tools::ScreenshotTaker
