#pragma once
// The chart wheel for screen readers: a list whose children are the wheel's points
// in their order, each named by its whole text ("Sun 0°37' Capricorn, house 2") and
// placed where its glyph is drawn; the keyboard's point is told as the focus.

// Makes screen readers see every TChartWheel so; once per program, any number of
// times. The children made go with the points they were made for.
void InstallChartWheelInterface();
