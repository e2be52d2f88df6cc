#pragma once
// The spin edit for screen readers: a spin button whose value, minimum and
// maximum are the field's (QAccessibleValueInterface), with its edit and its two
// step buttons as its own parts. Setting the value through it sets the field.

// Makes every TSpinEdit speak so; the first call does it, later ones nothing.
void InstallSpinEditInterface();
