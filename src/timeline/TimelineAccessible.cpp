#include "timeline/TimelineAccessible.h"

#include "timeline/TimelineView.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>
#include <unordered_map>
#include <vector>

namespace {

// The children made so far of each view, by line; 0 where none was made yet.
std::unordered_map<const TTimelineView*, std::vector<QAccessible::Id>>& ChildIds() {
    static std::unordered_map<const TTimelineView*, std::vector<QAccessible::Id>> ids;
    return ids;
}

void ForgetTimelineChildren(const TTimelineView* view) {
    const auto found = ChildIds().find(view);
    if (found == ChildIds().end()) {
        return;
    }
    for (const QAccessible::Id id : found->second) {
        if (id != 0) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
    ChildIds().erase(found);
}

void NotifyTimelineFocus(TTimelineView* view) {
    const std::ptrdiff_t entry = view->SelectedEntry();
    if (!QAccessible::isActive() || entry < 0) {
        return;
    }
    QAccessibleEvent focus(view, QAccessible::Focus);
    focus.setChild(static_cast<int>(entry));
    QAccessible::updateAccessibility(&focus);
}

class TAccessibleTimelineLine : public QAccessibleInterface {
public:
    TAccessibleTimelineLine(TTimelineView* view, std::size_t entry) : FView(view), FEntry(entry) {}

    bool isValid() const override { return FView != nullptr && FEntry < FView->EntryCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return FView->window()->windowHandle(); }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(FView.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text kind) const override {
        if (!isValid()) {
            return {};
        }
        if (kind == QAccessible::Name) {
            return FView->LineTextOf(FEntry);
        }
        if (kind == QAccessible::Description) {
            return QString::fromStdString(MarksText(FView->MarksOfEntry(FEntry)));
        }
        return {};
    }

    QRect rect() const override {
        const QRectF bar = Bar();
        const QRect shown = bar.toAlignedRect().intersected(FView->rect());
        return QRect(FView->mapToGlobal(shown.topLeft()), shown.size());
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        state.selectable = true;
        state.focusable = true;
        const bool selected = FView->SelectedEntry() == static_cast<std::ptrdiff_t>(FEntry);
        state.selected = selected;
        state.focused = selected && FView->hasFocus();
        state.invisible = !Bar().intersects(QRectF(FView->rect()));
        state.offscreen = state.invisible;
        return state;
    }

    std::size_t Entry() const { return FEntry; }

private:
    QRectF Bar() const {
        const TTimelineBands& bands = FView->Bands();
        // A major line's bar is in the majors band.
        const TBand band = BarOfEntry(bands.Majors, FEntry) >= 0 ? TBand::Majors : TBand::Subs;
        return FView->BarRect(band, static_cast<std::size_t>(BarOfEntry(bands.Of(band), FEntry)));
    }

    QPointer<TTimelineView> FView;
    std::size_t FEntry;
};

class TAccessibleTimeline : public QAccessibleWidget {
public:
    explicit TAccessibleTimeline(TTimelineView* view) : QAccessibleWidget(view, QAccessible::List) {
        QObject::connect(view, &TTimelineView::ListingChanged, view,
                         [view] { ForgetTimelineChildren(view); });
        QObject::connect(view, &TTimelineView::SelectionChanged, view,
                         [view] { NotifyTimelineFocus(view); });
        QObject::connect(view, &QObject::destroyed, [view] { ForgetTimelineChildren(view); });
    }

    int childCount() const override { return static_cast<int>(View()->EntryCount()); }

    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        std::vector<QAccessible::Id>& ids = ChildIds()[View()];
        ids.resize(View()->EntryCount(), 0);
        auto& id = ids[static_cast<std::size_t>(index)];
        if (id == 0) {
            id = QAccessible::registerAccessibleInterface(
                new TAccessibleTimelineLine(View(), static_cast<std::size_t>(index)));
        }
        return QAccessible::accessibleInterface(id);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* line = dynamic_cast<const TAccessibleTimelineLine*>(child);
        return line != nullptr ? static_cast<int>(line->Entry()) : -1;
    }

    QAccessibleInterface* focusChild() const override {
        const std::ptrdiff_t entry = View()->SelectedEntry();
        return entry >= 0 ? child(static_cast<int>(entry)) : nullptr;
    }

private:
    TTimelineView* View() const { return static_cast<TTimelineView*>(object()); }
};

QAccessibleInterface* TimelineInterface(const QString& className, QObject* object) {
    auto* view = qobject_cast<TTimelineView*>(object);
    return className == QLatin1String("TTimelineView") && view != nullptr
               ? new TAccessibleTimeline(view)
               : nullptr;
}

} // namespace

void InstallTimelineInterface() {
    static const bool installed = [] {
        QAccessible::installFactory(TimelineInterface);
        return true;
    }();
    Q_UNUSED(installed);
}
