#pragma once
// The interface's part of the report: the visible dialogs by their UIController field names, the run
// controller's dialog flag, the HUD's texts by label name, and every button a press would reach now with
// its rectangle in window pixels, so that an input script can press it.
class Report;

class UiReport {
  public:
    static void Add(Report& report);
};
