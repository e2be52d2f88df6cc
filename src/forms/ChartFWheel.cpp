// The chart window's wheel: the chart shown as a wheel beside its table, with the
// Lots and the aspects shown or hidden by their check boxes.

#include "forms/ChartF.h"

#include "appearance/Accessibility.h"
#include "chartviews/ChartView.h"
#include "chartviews/ChartWheel.h"
#include "chartviews/WheelAccessible.h"
#include "desktop/Handlers.h"

#include "rtl/Errors.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>
#include <cmath>

namespace {

// The window's initial width for the wheel; the user may narrow the pane.
constexpr int KWheelPaneWidth = 360;

} // namespace

void TFormChart::CreateWheel() {
    InstallChartWheelInterface();
    WheelChart = new TChartWheel(this);
    WheelChart->setObjectName("WheelChart");
    // The pane may be narrowed below the wheel's own least size.
    WheelChart->setMinimumSize(1, 1);
    // "Lots" has no letter free in this window; "&Aspects" has.
    CheckBoxWheelLots = new QCheckBox("Lots", this);
    CheckBoxWheelLots->setObjectName("CheckBoxWheelLots");
    CheckBoxWheelLots->setChecked(true);
    CheckBoxWheelAspects = new QCheckBox("&Aspects", this);
    CheckBoxWheelAspects->setObjectName("CheckBoxWheelAspects");
    CheckBoxWheelAspects->setChecked(true);
    NameAfter(WheelChart, "Chart wheel");
    ConnectHandler(CheckBoxWheelLots, &QCheckBox::toggled, this,
                   [this] { WheelChart->ShowLots(CheckBoxWheelLots->isChecked()); });
    ConnectHandler(CheckBoxWheelAspects, &QCheckBox::toggled, this,
                   [this] { WheelChart->ShowAspects(CheckBoxWheelAspects->isChecked()); });
    // After the table, before the collection's buttons.
    setTabOrder(ListBoxChart, WheelChart);
    setTabOrder(WheelChart, CheckBoxWheelLots);
    setTabOrder(CheckBoxWheelLots, CheckBoxWheelAspects);
    setTabOrder(CheckBoxWheelAspects, BtnChartSave);
}

QWidget* TFormChart::TableAndWheel() {
    auto* wheelPane = new QWidget(this);
    auto* wheelColumn = new QVBoxLayout(wheelPane);
    wheelColumn->setContentsMargins(0, 0, 0, 0);
    wheelColumn->addWidget(WheelChart, 1);
    auto* choices = new QHBoxLayout;
    choices->addWidget(CheckBoxWheelLots);
    choices->addWidget(CheckBoxWheelAspects);
    choices->addStretch();
    wheelColumn->addLayout(choices);
    // The window keeps its least size: the pane yields to the table when narrowed.
    wheelPane->setMinimumSize(1, 1);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName("SplitterChart");
    splitter->addWidget(ListBoxChart);
    splitter->addWidget(wheelPane);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({ListBoxChart->sizeHint().width(), KWheelPaneWidth});
    return splitter;
}

void TFormChart::ShowWheel() {
    if (FChart) {
        WheelChart->SetChart(*FChart);
    } else {
        WheelChart->Clear();
    }
}

void TFormChart::ShowPlanetsAtAPole() {
    // Read afresh: the moment of the last good chart is not this one.
    try {
        const TBirthMoment moment = ReadMoment();
        if (std::fabs(moment.Latitude) == 90.0) {
            WheelChart->SetChart(CastPlanetsOnly(moment), false);
        }
    } catch (const Exception&) {
        // The message already says what cannot be read.
    }
}
