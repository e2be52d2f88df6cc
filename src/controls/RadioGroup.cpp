#include "controls/RadioGroup.h"

#include "appearance/Accessibility.h"
#include "desktop/Handlers.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyleOptionGroupBox>
#include <algorithm>

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, int itemIndex,
                         QWidget* parent)
    : QGroupBox(caption, parent), FButtons(new QButtonGroup(this)), FItemIndex(-1) {
    NameAfter(this, caption);
    auto* layout = new QGridLayout(this);
    // Items as close as a classic radio group sets them, so the window keeps its
    // designed height with the style's larger indicators.
    layout->setVerticalSpacing(0);
    layout->setContentsMargins(8, 2, 8, 2);
    for (qsizetype k = 0; k < items.size(); ++k) {
        FButtons->addButton(new QRadioButton(items[k], this), static_cast<int>(k));
    }
    ArrangeItems();
    ShowItemIndex(itemIndex);
    connect(this, &QObject::objectNameChanged, this, &TRadioGroup::NameButtons);
    connect(FButtons, &QButtonGroup::idToggled, this, [this](int index, bool checked) {
        if (checked) {
            UserPicked(index);
        }
    });
}

int TRadioGroup::Count() const {
    return static_cast<int>(FButtons->buttons().size());
}

QRadioButton* TRadioGroup::Item(int index) const {
    return qobject_cast<QRadioButton*>(FButtons->button(index));
}

void TRadioGroup::SetColumns(int columns) {
    FColumns = std::max(columns, 1);
    ArrangeItems();
}

void TRadioGroup::ArrangeItems() {
    auto* grid = static_cast<QGridLayout*>(layout());
    const int count = Count();
    const int rows = std::max((count + FColumns - 1) / FColumns, 1);
    for (int k = 0; k < count; ++k) {
        grid->removeWidget(Item(k));
        grid->addWidget(Item(k), k % rows, k / rows);
    }
    for (int row = 0; row < grid->rowCount(); ++row) {
        grid->setRowStretch(row, 0);
    }
    // The items keep to the top however tall the group grows.
    grid->setRowStretch(rows, 1);
}

void TRadioGroup::SetItemIndex(int index) {
    const int previous = FItemIndex;
    ShowItemIndex(index);
    if (FItemIndex != previous && OnClick) {
        OnClick();
    }
}

void TRadioGroup::initStyleOption(QStyleOptionGroupBox* option) const {
    QGroupBox::initStyleOption(option);
    option->state &= ~QStyle::State_HasFocus;
}

void TRadioGroup::ShowItemIndex(int index) {
    FItemIndex = std::clamp(index, -1, Count() - 1);
    const QSignalBlocker quiet(FButtons);
    // An exclusive group keeps one button checked; lift that to clear them all.
    FButtons->setExclusive(FItemIndex >= 0);
    for (QAbstractButton* button : FButtons->buttons()) {
        button->setChecked(FButtons->id(button) == FItemIndex);
    }
    FButtons->setExclusive(true);
    // Entering the group by the keyboard lands on the selected item.
    setFocusProxy(Item(std::max(FItemIndex, 0)));
}

void TRadioGroup::UserPicked(int index) {
    if (index == FItemIndex) {
        return;
    }
    FItemIndex = index;
    setFocusProxy(Item(index));
    RunHandler(OnClick);
}

void TRadioGroup::NameButtons(const QString& groupName) {
    for (QAbstractButton* button : FButtons->buttons()) {
        button->setObjectName(groupName + "Item" + QString::number(FButtons->id(button)));
    }
}

QString ItemCaption(const TRadioGroup& group, int index) {
    const QRadioButton* item = group.Item(index);
    return item == nullptr ? QString() : item->text().remove('&');
}

int IndexOfCaption(const TRadioGroup& group, const QString& caption) {
    for (int index = 0; index < group.Count(); ++index) {
        if (ItemCaption(group, index) == caption) {
            return index;
        }
    }
    return -1;
}
