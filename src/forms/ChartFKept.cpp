// The chart window's own state between runs: its place and size, and the zodiac and
// the Lot chosen (desktop/KeptWindow.h).

#include "forms/ChartF.h"

#include "controls/RadioGroup.h"
#include "desktop/KeptWindow.h"
#include "desktop/ToolSettings.h"

namespace {

// The groups' choices are kept by caption, which stays valid when items are added.
void ChooseKept(TRadioGroup& group, const QString& key) {
    const int index = IndexOfCaption(group, ToolSettings().Value(key).toString());
    if (index >= 0) {
        group.SetItemIndex(index);
    }
}

void KeepChoice(const TRadioGroup& group, const QString& key) {
    ToolSettings().SetValue(key, ItemCaption(group, group.ItemIndex()));
}

} // namespace

void TFormChart::KeepWindowState() {
    ChooseKept(*RGChartZodiac, WindowKey(this, "Zodiac"));
    ChooseKept(*RGChartLot, WindowKey(this, "Lot"));
    FKeptWindow = std::make_unique<TKeptWindow>(this, FPlaced, [this] {
        KeepChoice(*RGChartZodiac, WindowKey(this, "Zodiac"));
        KeepChoice(*RGChartLot, WindowKey(this, "Lot"));
    });
}
