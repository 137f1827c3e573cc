// The classic window in every language: no translated text of a control
// with a fixed place is wider than the room its control gives it at the
// window's own font. Each offending control is reported with its language,
// text, the text's width and the room, so that a translator can choose a
// shorter wording. English is measured too, which shows the measures fit
// the window as it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <string>
#include <vector>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTranslator>
#include "base/sessionlanguage.h"
#include "forms/controls.h"
#include "ui/window/hbform.h"
#include "ui/window/layout.h"

namespace {

// A button's frame and padding, both sides together.
constexpr int ButtonPadding = 8;
// A group box's title starts this far in and needs as much after it.
constexpr int TitleInset = 8;

struct Measure {
    int text;  // the text's width
    int room;  // the width the control gives it
};

int TextWidth(const QWidget& control, QString text)
{
    text.remove(QLatin1Char('&'));
    return QFontMetrics(control.font()).horizontalAdvance(text);
}

// Room for a label sized to its text, from the layout: up to the nearest
// control to its right in the same row of the same parent; none (nothing to
// check) where nothing is to its right.
std::optional<int> LabelRoom(const TControlDesc& label)
{
    constexpr int RowHeight = 17;
    std::optional<int> right;
    for (const TControlDesc& other : ControlLayout()) {
        const bool sameParent = std::string_view(other.parent.name) == label.parent.name &&
                                other.parent.page == label.parent.page;
        if (!sameParent || other.left <= label.left || std::abs(other.top - label.top) >= RowHeight) continue;
        right = std::min(right.value_or(other.left), other.left);
    }
    if (!right) return std::nullopt;
    return *right - label.left;
}

// The text and the room of a control of the layout, or nothing for a control
// without a text of fixed room.
std::optional<std::pair<QString, Measure>> Measured(const QWidget& control, const TControlDesc& desc)
{
    if (const auto* button = qobject_cast<const QPushButton*>(&control))
        return {{button->text(), {TextWidth(control, button->text()), button->width() - ButtonPadding}}};
    if (const auto* radio = qobject_cast<const QRadioButton*>(&control)) {
        const QStyle* style = radio->style();
        const int indicator = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, radio) +
                              style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, radio);
        return {{radio->text(), {TextWidth(control, radio->text()), radio->width() - indicator}}};
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(&control))
        return {{group->title(), {TextWidth(control, group->title()), group->width() - 2 * TitleInset}}};
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        const std::optional<int> room = desc.width > 0 ? desc.width : LabelRoom(desc);
        if (!room) return std::nullopt;
        return {{label->text(), {TextWidth(control, label->text()), *room}}};
    }
    return std::nullopt;
}

class TranslationFit : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        if (GetParam() == "en") return;
        catalogue_ = std::make_unique<QTranslator>();
        const QString file = QStringLiteral("huebench_") + QString::fromStdString(GetParam());
        ASSERT_TRUE(catalogue_->load(file, QStringLiteral(HUEBENCH_QM_DIR)))
            << "no catalogue " << file.toStdString();
        if (catalogue_->isEmpty()) GTEST_SKIP() << GetParam() << ": nothing translated yet";
        QCoreApplication::installTranslator(catalogue_.get());
    }
    void TearDown() override
    {
        if (catalogue_) QCoreApplication::removeTranslator(catalogue_.get());
    }

private:
    std::unique_ptr<QTranslator> catalogue_;
};

TEST_P(TranslationFit, EveryTextFitsItsControl)
{
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    THBForm form;
    form.BuildAllPages();
    for (const TControlDesc& desc : ControlLayout()) {
        // Values ("0", "1000") are data, the same in every language.
        if (std::none_of(desc.caption, desc.caption + std::strlen(desc.caption),
                         [](char c) { return std::isalpha(c); }))
            continue;
        const auto* control = form.findChild<const QWidget*>(QLatin1String(desc.name));
        ASSERT_NE(control, nullptr) << desc.name;
        const auto measured = Measured(*control, desc);
        if (!measured) continue;
        const auto& [text, measure] = *measured;
        EXPECT_LE(measure.text, measure.room)
            << GetParam() << ": " << desc.name << " \"" << text.toStdString() << "\" is " << measure.text
            << " px wide, its control has room for " << measure.room << " px";
    }
}

std::vector<std::string> Languages()
{
    std::vector<std::string> languages{"en"};
    for (const std::string_view language : sessionlanguage::Shipped()) languages.emplace_back(language);
    return languages;
}

INSTANTIATE_TEST_SUITE_P(Language, TranslationFit, ::testing::ValuesIn(Languages()),
                         [](const auto& info) { return info.param; });

}  // namespace
