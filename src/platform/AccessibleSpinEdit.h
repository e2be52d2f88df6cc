#pragma once
// The spin edit for screen readers: a spin button whose value, minimum and
// maximum are the field's (QAccessibleValueInterface), with its edit and its two
// step buttons as its own parts. Setting the value through it sets the field.

class TSpinEdit;

// Makes every TSpinEdit speak so (installed by the first call), spinEdit at once.
// Naming a spin edit (NameAfter) calls it.
void InstallSpinEditInterface(TSpinEdit* spinEdit);
