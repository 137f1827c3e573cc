// The "More" panel on a host of its own in place of the main window: each
// way a tab changes the colour is one settled change taken through the host
// (TColourHost::TakeColour), the one the window's undo and history count;
// a text that is no colour takes nothing and says why in the notice.
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include <QAction>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include "colour/passingcontrast.h"
#include "forms/form.h"
#include "tests/ui/more/fakehost.h"
#include "tests/ui/ui_fixture.h"  // colours printed as (r, g, b)
#include "ui/colourhistory.h"
#include "ui/colourhost.h"
#include "ui/more/contrasttab.h"
#include "ui/more/morepanel.h"
#include "ui/more/palettetab.h"
#include "ui/more/spacestab.h"
#include "ui/more/swatchlist.h"
#include "ui/undolist.h"

namespace {

using tonegrid::TColorRGB;
using tonegrid::colourtext::TextForm;

struct HostRow {
    const char* name;
    TColorRGB start;
    // The user's action on the panel; returns the colours it should take.
    std::function<std::vector<TColorRGB>(TMorePanel&, FakeHost&)> act;
    const char* notice;  // how the notice starts, or "" for none
};

void PrintTo(const HostRow& row, std::ostream* out) { *out << row.name; }

void Enter(QLineEdit* field, const QString& text)
{
    field->setText(text);
    QTest::keyClick(field, Qt::Key_Return);
}

class PanelHostTest : public testing::TestWithParam<HostRow> {
protected:
    void SetUp() override
    {
        // The history's store lives in the test's own data folder.
        qputenv("XDG_DATA_HOME", data_.path().toLocal8Bit());
        host_ = std::make_unique<FakeHost>();
        panel_ = new TMorePanel(host_->Window().ClientArea(), *host_);
        host_->Window().show();
    }
    void TearDown() override { host_.reset(); }

    QTemporaryDir data_;
    std::unique_ptr<FakeHost> host_;
    TMorePanel* panel_ = nullptr;
};

TEST_P(PanelHostTest, EachActionTakesItsColoursThroughTheHost)
{
    const HostRow& row = GetParam();
    host_->Show(row.start);
    panel_->Refresh();
    const std::vector<TColorRGB> expected = row.act(*panel_, *host_);
    EXPECT_EQ(host_->taken, expected);
    if (*row.notice == '\0') {
        EXPECT_EQ(host_->notices, std::vector<QString>{});
    } else {
        ASSERT_EQ(host_->notices.size(), 1u);
        EXPECT_TRUE(host_->notices.front().startsWith(QLatin1String(row.notice)))
            << host_->notices.front().toStdString();
    }
}

const TColorRGB Grey{119, 119, 119};
const TColorRGB White{255, 255, 255};

INSTANTIATE_TEST_SUITE_P(
    Actions, PanelHostTest,
    testing::Values(
        HostRow{"SpacesRow", Grey,
                [](TMorePanel& panel, FakeHost&) {
                    Enter(panel.Spaces()->Field(TextForm::Rgb), QStringLiteral("rgb(10 20 30)"));
                    return std::vector<TColorRGB>{{10, 20, 30}};
                },
                ""},
        HostRow{"SpacesRowOutsideSrgb", Grey,
                [](TMorePanel& panel, FakeHost&) {
                    Enter(panel.Spaces()->Field(TextForm::Lab), QStringLiteral("lab(50 120 -120)"));
                    return std::vector<TColorRGB>{
                        tonegrid::colourtext::ParseColour("lab(50 120 -120)").color};
                },
                "Outside sRGB"},
        HostRow{"SpacesRowRefused", Grey,
                [](TMorePanel& panel, FakeHost&) {
                    Enter(panel.Spaces()->Field(TextForm::Hsl), QStringLiteral("hsl(1 2 3"));
                    return std::vector<TColorRGB>{};
                },
                "Not a colour"},
        HostRow{"Swap", Grey,
                [](TMorePanel& panel, FakeHost&) {
                    panel.Contrast()->Swap();
                    EXPECT_EQ(panel.Contrast()->Background(), Grey);
                    return std::vector<TColorRGB>{White};
                },
                ""},
        // Its step is named in the host's undo list, and taking it back is
        // a colour taken too.
        HostRow{
            "MakeItPassAndUndo", Grey,
            [](TMorePanel& panel, FakeHost& host) {
                panel.Contrast()->MakeItPass();
                EXPECT_EQ(host.Undo().Action()->text(), QStringLiteral("Undo \"Make it pass\""));
                host.Undo().Undo();
                return std::vector<TColorRGB>{tonegrid::contrast::PassingLightness(Grey, White)->color, Grey};
            },
            ""},
        HostRow{"HistorySwatch", Grey,
                [](TMorePanel& panel, FakeHost& host) {
                    const TColorRGB sea{46, 139, 87};
                    host.History().Settle(sea);
                    panel.Palette()->Look();
                    emit panel.Palette()->HistoryStrip()->Taken(0);
                    return std::vector<TColorRGB>{sea};
                },
                ""}),
    [](const testing::TestParamInfo<HostRow>& info) { return std::string(info.param.name); });

}  // namespace
