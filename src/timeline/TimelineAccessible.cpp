#include "timeline/TimelineAccessible.h"

#include "appearance/Accessibility.h"

#include "timeline/TimelineView.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>
#include <algorithm>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace {

// A level 3 or 4 bar as the tree knows it: its level, listing and line.
using TDeepKey = std::tuple<int32_t, std::size_t, std::size_t>;

// The children made so far of each view: the listing's lines by entry (0 where none
// was made yet), and the level 3 and 4 bars by their key.
struct TChildIds {
    std::vector<QAccessible::Id> Lines;
    std::map<TDeepKey, QAccessible::Id> DeepBars;
};

std::unordered_map<const TTimelineView*, TChildIds>& ChildIds() {
    static std::unordered_map<const TTimelineView*, TChildIds> ids;
    return ids;
}

void ForgetTimelineChildren(const TTimelineView* view) {
    const auto found = ChildIds().find(view);
    if (found == ChildIds().end()) {
        return;
    }
    for (const QAccessible::Id id : found->second.Lines) {
        if (id != 0) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
    for (const auto& [key, id] : found->second.DeepBars) {
        QAccessible::deleteAccessibleInterface(id);
    }
    ChildIds().erase(found);
}

// The children: the listing's lines by entry, then the level 3 bars in view, then
// the level 4 bars. Returns: the index of a level 3 or 4 bar, by its index in its band.
int DeepChildIndex(const TTimelineView& view, int32_t level, std::ptrdiff_t bar) {
    const std::size_t before =
        view.EntryCount() + (level == 4 ? view.DeepBands().Level3.size() : 0);
    return static_cast<int>(before + static_cast<std::size_t>(bar));
}

// The child that stands for the selection, -1 for none.
int SelectedChild(const TTimelineView& view) {
    const TTimelineHit hit = view.SelectedHit();
    if (hit.Level >= 3) {
        return DeepChildIndex(view, hit.Level, hit.Bar);
    }
    return static_cast<int>(view.SelectedEntry());
}

void NotifyTimelineFocus(TTimelineView* view) {
    const int child = SelectedChild(*view);
    if (!QAccessible::isActive() || child < 0) {
        return;
    }
    QAccessibleEvent focus(view, QAccessible::Focus);
    focus.setChild(child);
    QAccessible::updateAccessibility(&focus);
}

void NotifyTimelineChildren(TTimelineView* view) {
    if (QAccessible::isActive()) {
        QAccessibleEvent reorder(view, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reorder);
    }
}

// A bar of the timeline: a line of the listing (level 1 or 2, by its entry), or a
// level 3 or 4 bar of a sub period in view, named as its tip tells of it.
class TAccessibleTimelineBar : public TAccessibleViewItem {
public:
    TAccessibleTimelineBar(TTimelineView* view, std::size_t entry)
        : TAccessibleViewItem(view), FView(view), FEntry(entry) {}
    TAccessibleTimelineBar(TTimelineView* view, const TDeepKey& deep)
        : TAccessibleViewItem(view), FView(view), FLevel(std::get<0>(deep)),
          FEntry(std::get<1>(deep)), FLine(std::get<2>(deep)) {}

    bool isValid() const override {
        return FView != nullptr && (FLevel == 0 ? FEntry < FView->EntryCount() : DeepBar() >= 0);
    }

    QString text(QAccessible::Text kind) const override {
        if (!isValid()) {
            return {};
        }
        if (kind == QAccessible::Name) {
            // A line of the listing is named by its text, which says its level.
            return FLevel == 0 ? FView->LineTextOf(FEntry) : FView->BarName({FLevel, DeepBar()});
        }
        if (kind == QAccessible::Description) {
            const TPeriodMarks& marks =
                FLevel == 0 ? FView->MarksOfEntry(FEntry)
                            : FView->DeepMarks(FView->DeepBands().Of(FLevel)[Deep()]);
            return QString::fromStdString(MarksText(marks));
        }
        return {};
    }

    QRect rect() const override {
        const QRect shown = Bar().toAlignedRect().intersected(FView->rect());
        return QRect(FView->mapToGlobal(shown.topLeft()), shown.size());
    }

    QAccessible::State state() const override {
        QAccessible::State state = ItemState(isValid() && SelectedChild(*FView) == Index());
        state.invisible = !isValid() || !Bar().intersects(QRectF(FView->rect()));
        state.offscreen = state.invisible;
        return state;
    }

    // Its index among the view's children, -1 where it is no longer one.
    int Index() const {
        if (FLevel == 0) {
            return static_cast<int>(FEntry);
        }
        const std::ptrdiff_t bar = DeepBar();
        return bar < 0 ? -1 : DeepChildIndex(*FView, FLevel, bar);
    }

private:
    std::ptrdiff_t DeepBar() const { return FView->DeepBarIndex(FLevel, FEntry, FLine); }
    std::size_t Deep() const { return static_cast<std::size_t>(DeepBar()); }

    QRectF Bar() const {
        if (FLevel != 0) {
            return isValid() ? FView->DeepBarRect(FLevel, Deep()) : QRectF();
        }
        const TTimelineBands& bands = FView->Bands();
        // A major line's bar is in the majors band.
        const TBand band = BarOfEntry(bands.Majors, FEntry) >= 0 ? TBand::Majors : TBand::Subs;
        return FView->BarRect(band, static_cast<std::size_t>(BarOfEntry(bands.Of(band), FEntry)));
    }

    QPointer<TTimelineView> FView;
    int32_t FLevel = 0; // 0 for a line of the listing
    std::size_t FEntry; // the line's entry, or the listing a level 3 or 4 bar is of
    std::size_t FLine = 0;
};

class TAccessibleTimeline : public QAccessibleWidget {
public:
    explicit TAccessibleTimeline(TTimelineView* view) : QAccessibleWidget(view, QAccessible::List) {
        QObject::connect(view, &TTimelineView::ListingChanged, view,
                         [view] { ForgetTimelineChildren(view); });
        QObject::connect(view, &TTimelineView::SelectionChanged, view,
                         [view] { NotifyTimelineFocus(view); });
        QObject::connect(view, &TTimelineView::DeepBarsChanged, view,
                         [view] { NotifyTimelineChildren(view); });
        QObject::connect(view, &QObject::destroyed, [view] { ForgetTimelineChildren(view); });
    }

    int childCount() const override {
        const TDeepBands& deep = View()->DeepBands();
        return static_cast<int>(View()->EntryCount() + deep.Level3.size() + deep.Level4.size());
    }

    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        const auto at = static_cast<std::size_t>(index);
        TChildIds& ids = ChildIds()[View()];
        if (at < View()->EntryCount()) {
            ids.Lines.resize(View()->EntryCount(), 0);
            QAccessible::Id& id = ids.Lines[at];
            if (id == 0) {
                id = QAccessible::registerAccessibleInterface(
                    new TAccessibleTimelineBar(View(), at));
            }
            return QAccessible::accessibleInterface(id);
        }
        const TDeepBands& deep = View()->DeepBands();
        const std::size_t inDeep = at - View()->EntryCount();
        const int32_t level = inDeep < deep.Level3.size() ? 3 : 4;
        const TDeepBar& bar =
            level == 3 ? deep.Level3[inDeep] : deep.Level4[inDeep - deep.Level3.size()];
        const TDeepKey key{level, bar.Parent, bar.Line};
        auto [made, added] = ids.DeepBars.try_emplace(key, 0);
        if (added) {
            made->second =
                QAccessible::registerAccessibleInterface(new TAccessibleTimelineBar(View(), key));
        }
        return QAccessible::accessibleInterface(made->second);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* bar = dynamic_cast<const TAccessibleTimelineBar*>(child);
        return bar != nullptr ? bar->Index() : -1;
    }

    QAccessibleInterface* focusChild() const override {
        const int selected = SelectedChild(*View());
        return selected >= 0 ? child(selected) : nullptr;
    }

private:
    TTimelineView* View() const { return static_cast<TTimelineView*>(object()); }
};

} // namespace

void InstallTimelineInterface() {
    InstallAccessibleInterface<TTimelineView, TAccessibleTimeline>();
}
