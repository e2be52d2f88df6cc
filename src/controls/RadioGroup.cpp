#include "controls/RadioGroup.h"

#include "desktop/Accessibility.h"
#include "desktop/Handlers.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyleOptionGroupBox>
#include <QVBoxLayout>
#include <algorithm>

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, int itemIndex,
                         QWidget* parent)
    : QGroupBox(caption, parent), FButtons(new QButtonGroup(this)), FItemIndex(-1) {
    NameAfter(this, caption);
    auto* layout = new QVBoxLayout(this);
    // Items as close as a classic radio group sets them, so the window keeps its
    // designed height with the style's larger indicators.
    layout->setSpacing(0);
    layout->setContentsMargins(8, 2, 8, 2);
    for (qsizetype k = 0; k < items.size(); ++k) {
        auto* button = new QRadioButton(items[k], this);
        FButtons->addButton(button, static_cast<int>(k));
        layout->addWidget(button);
    }
    layout->addStretch();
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
