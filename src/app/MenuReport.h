#pragma once
// The menu's part of the report: `menu`, the names of the main-menu buttons that are out (open or coming
// out); `dropDown`, the progress message showing and the number waiting; `loading`, whether the loading
// screen shows.
class Report;

class MenuReport {
  public:
    static void Add(Report& report);
};
