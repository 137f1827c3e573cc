// The window's four pictures as creating the window leaves them: each at its
// control's size in device pixels, compared pixel by pixel with its
// definition. Run once as is and once under QT_SCALE_FACTOR=1.25.
#include <cmath>
#include <ostream>
#include <string>
#include <gtest/gtest.h>
#include <QtGlobal>
#include "colour/tonegrid.h"
#include "forms/color.h"
#include "tests/ui/window/picture_reference.h"
#include "ui/window/hbform.h"

namespace {

// Builds one window for the whole suite, with its pages made up front, and compares four of its
// images with pictures drawn by the reference functions. Each case names an image by member
// pointer, its layout size and the function that draws the expected picture. The test checks the
// scale first, then the scaled size, then the pixels, since each step rests on the one before.
constexpr std::uint32_t kWhite = 0xFFFFFF;  // a new picture's bitmap, where nothing drew

// The device-pixel ratio this run was started with.
double ExpectedRatio()
{
    const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
    // An unset variable means no scaling; text that is not a number reads as 0, which fails the
    // ratio assertion.
    return factor.isEmpty() ? 1.0 : factor.toDouble();
}

struct PictureCase {
    const char* name;
    // A pointer to member, because the cases are listed before SetUpTestSuite has created a
    // window.
    TImage* THBForm::*image;
    int layoutWidth, layoutHeight;
    QImage (*expected)(int width, int height);
};
void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }

QImage TemperatureStrip(int width, int height)
{
    return reference::Strip(width, height, tonegrid::BlackBodyToRGB, 1000, 11000, 1.0, kWhite);
}
QImage WavelengthStrip(int width, int height)
{
    return reference::Strip(width, height, tonegrid::WavelengthToRGB, 380, 780, 1.0, kWhite);
}
QImage HSVCircle(int width, int height) { return reference::Circle(width, height, ColorToRGB(clBtnFace)); }
QImage Chart(int width, int height) { return reference::Chart(width, height); }

class FormPictures : public testing::TestWithParam<PictureCase> {
protected:
    static void SetUpTestSuite()
    {
        form = new THBForm;
        // Image1 and Image3 stay null until their pages are built, so the test could not read them
        // without this.
        form->BuildAllPages();
    }
    static void TearDownTestSuite()
    {
        delete form;
        form = nullptr;
    }
    static THBForm* form;
};
THBForm* FormPictures::form = nullptr;

TEST_P(FormPictures, DrawnAtTheControlsSizeInDevicePixels)
{
    const PictureCase& c = GetParam();
    const TImage* image = form->*c.image;
    const double ratio = ExpectedRatio();
    ASSERT_DOUBLE_EQ(image->devicePixelRatioF(), ratio) << c.name << ": this run's scale";

    const QImage& picture = image->Picture();
    // At ratio 1.25 a 321 × 49 image must be 401 × 61 pixels, from 401.25 and 61.25, and 161 gives
    // 201.
    const QSize expectedSize(static_cast<int>(std::lround(c.layoutWidth * ratio)),
                             static_cast<int>(std::lround(c.layoutHeight * ratio)));
    ASSERT_EQ(picture.size(), expectedSize) << c.name << " at ratio " << ratio;
    EXPECT_EQ(reference::Difference(picture, c.expected(picture.width(), picture.height())), "")
        << c.name << " " << picture.width() << "x" << picture.height() << " at ratio " << ratio;
}

INSTANTIATE_TEST_SUITE_P(
    Images, FormPictures,
    testing::Values(PictureCase{"Image1Temperature", &THBForm::Image1, 321, 49, TemperatureStrip},
                    PictureCase{"Image2Wavelength", &THBForm::Image2, 321, 49, WavelengthStrip},
                    PictureCase{"Image3HSVCircle", &THBForm::Image3, 161, 161, HSVCircle},
                    PictureCase{"Image4Chart", &THBForm::Image4, 161, 161, Chart}),
    [](const testing::TestParamInfo<PictureCase>& info) { return std::string(info.param.name); });

}  // namespace
