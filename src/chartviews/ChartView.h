#pragma once
// The chart's table: a read-only table view of its own TChartModel, one line
// height a row, no row numbers, whole rows selected, and Tab leaving it for the
// next control as from any list.

#include <QTableView>

class TChartModel;

class TChartView : public QTableView {
    Q_OBJECT
public:
    explicit TChartView(QWidget* parent = nullptr);

    TChartModel* Model() const { return FModel; }

    // Room for every row of a sidereal chart and the widest texts, so the whole
    // chart shows without scrolling.
    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    TChartModel* FModel;

    void FitRowsToFont();
};
