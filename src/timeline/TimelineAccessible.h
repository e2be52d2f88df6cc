#pragma once
// The timeline for screen readers: a list whose children are the listing's lines in
// their order, each named by its line's text (without the leading blanks), described
// by its marks, and placed where its bar is drawn (a major line's in the majors band).

// Makes screen readers see every TTimelineView so; once per program. The children
// made for a listing go with it (a new listing, a clear, the view's end), and each
// new selection is told as the focus.
void InstallTimelineInterface();
