/*
 * Presents the wheel to screen readers as a list with one child for each placed point. Children
 * are made on demand by child() and their ids kept in a map shared by all wheels, so repeated
 * requests get the same object. When the wheel's points change or it is destroyed, its children
 * are deleted and later made afresh. A change of the current point is passed on as a focus event
 * carrying the same index that child() takes.
 */
#include "chartviews/WheelAccessible.h"

#include "appearance/Accessibility.h"

#include "chartviews/ChartWheel.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>
#include <unordered_map>
#include <vector>

namespace {

// The children made so far of each wheel, by point; 0 where none was made yet.
std::unordered_map<const TChartWheel*, std::vector<QAccessible::Id>>& ChildIds() {
    static std::unordered_map<const TChartWheel*, std::vector<QAccessible::Id>> ids;
    return ids;
}

void ForgetWheelChildren(const TChartWheel* wheel) {
    const auto found = ChildIds().find(wheel);
    if (found == ChildIds().end()) {
        return;
    }
    // Qt's accessibility cache owns the registered children, so they are deleted through their
    // ids; 0 marks a place where none was made.
    for (const QAccessible::Id id : found->second) {
        if (id != 0) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
    ChildIds().erase(found);
}

void NotifyWheelFocus(TChartWheel* wheel) {
    // Without the wheel's own focus nothing is sent, so a point set from elsewhere does not pull
    // the reader away from another control.
    if (!QAccessible::isActive() || wheel->CurrentPoint() < 0 || !wheel->hasFocus()) {
        return;
    }
    QAccessibleEvent focus(wheel, QAccessible::Focus);
    focus.setChild(static_cast<int>(wheel->CurrentPoint()));
    QAccessible::updateAccessibility(&focus);
}

class TAccessibleWheelPoint : public TAccessibleViewItem {
public:
    TAccessibleWheelPoint(TChartWheel* wheel, std::size_t point)
        : TAccessibleViewItem(wheel), FWheel(wheel), FPoint(point) {}

    // A reader may hold on to a child: the QPointer turns null once the wheel is gone, and the
    // index is checked against the present count.
    bool isValid() const override { return FWheel != nullptr && FPoint < FWheel->PointCount(); }

    QString text(QAccessible::Text kind) const override {
        return isValid() && kind == QAccessible::Name ? FWheel->PointText(FPoint) : QString();
    }

    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        const QRect shown = FWheel->PointRect(FPoint).toAlignedRect();
        // PointRect is in the wheel's coordinates, while accessibility wants the screen's.
        return {FWheel->mapToGlobal(shown.topLeft()), shown.size()};
    }

    QAccessible::State state() const override {
        return ItemState(isValid() &&
                         FWheel->CurrentPoint() == static_cast<std::ptrdiff_t>(FPoint));
    }

    std::size_t Point() const { return FPoint; }

private:
    QPointer<TChartWheel> FWheel;
    std::size_t FPoint;
};

class TAccessibleWheel : public QAccessibleWidget {
public:
    explicit TAccessibleWheel(TChartWheel* wheel) : QAccessibleWidget(wheel, QAccessible::List) {
        QObject::connect(wheel, &TChartWheel::PointsChanged, wheel,
                         [wheel] { ForgetWheelChildren(wheel); });
        QObject::connect(wheel, &TChartWheel::CurrentChanged, wheel,
                         [wheel] { NotifyWheelFocus(wheel); });
        // By now the object is no longer a whole TChartWheel, so the pointer may serve only as the
        // map's key, never be followed.
        QObject::connect(wheel, &QObject::destroyed, [wheel] { ForgetWheelChildren(wheel); });
    }

    int childCount() const override { return static_cast<int>(Wheel()->PointCount()); }

    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        std::vector<QAccessible::Id>& ids = ChildIds()[Wheel()];
        // New places are filled with 0, "not made yet"; children already made keep their ids.
        ids.resize(Wheel()->PointCount(), 0);
        auto& id = ids[static_cast<std::size_t>(index)];
        if (id == 0) {
            id = QAccessible::registerAccessibleInterface(
                new TAccessibleWheelPoint(Wheel(), static_cast<std::size_t>(index)));
        }
        return QAccessible::accessibleInterface(id);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* point = dynamic_cast<const TAccessibleWheelPoint*>(child);
        // The index is the one the child was made with; an interface of another type gives -1.
        return point != nullptr ? static_cast<int>(point->Point()) : -1;
    }

    QAccessibleInterface* focusChild() const override {
        const std::ptrdiff_t point = Wheel()->CurrentPoint();
        return point >= 0 ? child(static_cast<int>(point)) : nullptr;
    }

private:
    // The cast holds because the constructor takes nothing but a TChartWheel.
    TChartWheel* Wheel() const { return static_cast<TChartWheel*>(object()); }
};

} // namespace

void InstallChartWheelInterface() {
    InstallAccessibleInterface<TChartWheel, TAccessibleWheel>();
}
