#pragma once
// A control made and given its object name in one step, as the windows' layouts
// make them: tests and users' scripts find every control by that name.

template <class TControl> TControl* Named(TControl* control, const char* name) {
    control->setObjectName(name);
    return control;
}
