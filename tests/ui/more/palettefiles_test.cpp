// The Palette tab's export is written as every file the programs save
// (tests/base/atomicwrite_checks.h): a full disk, a read-only folder and a
// kill while writing leave the old file whole.
#include <string>
#include <gtest/gtest.h>
#include <QString>
#include "palette/palette.h"
#include "tests/base/atomicwrite_checks.h"
#include "ui/more/palettefiles.h"

namespace {

palette::Palette Many()
{
    palette::Palette many{"", "Many", {}};
    for (int i = 0; i < 2000; ++i)
        many.colours.push_back({"colour " + std::to_string(i), {std::uint8_t(i), std::uint8_t(i / 8), 3}});
    return many;
}

TEST(PaletteExport, IsWrittenAtomically)
{
    const palette::Palette many = Many();
    const atomicwrite::Writer exportTo = [&many](const std::string& path) {
        return ExportPalette(many, QString::fromStdString(path)).toStdString();
    };
    atomicwrite::CheckFullDisk(exportTo, "many.gpl");
    atomicwrite::CheckReadOnlyFolder(exportTo, "many.gpl");
    atomicwrite::CheckKill(exportTo, "many.gpl");
}

}  // namespace
