// The results table as CSV (RFC 4180) for spreadsheets and scripts: UTF-8, a header row,
// CRLF after every record, a field quoted only when it needs to be.
#pragma once

#include <iosfwd>
#include <string_view>

#include "core/izlaz/rezultati.h"
#include "core/skladiste/linije.h"

struct TOblikCsv {
  // Every number is written with this one separator; the plotter units too, so that a
  // spreadsheet in the same locale reads each cell as a number.
  char DecimalniZnak = '.';
  bool SaFajlom = false;     // a leading column "fajl"
  bool SaJedinicom = false;  // the three columns in the user's unit
};

// "," between fields, or ";" when the decimal separator is "," itself.
char RazdvajacPolja(char decimalniZnak);

// The header row: fajl (when asked), then the table's column names.
void ZapisiCsvZaglavlje(std::ostream& izlaz, const TOblikCsv& oblik);

// One line's row. The cells in the user's unit are the window's result texts, empty
// where the window shows none; `fajl` fills the leading column.
void ZapisiCsvRed(std::ostream& izlaz, const TOblikCsv& oblik, const TBrojeviLinije& b,
                  std::string_view fajl = {});

// A row for every line of the store, scaled by its reference line and RefDuzina.
void ZapisiCsvLinije(std::ostream& izlaz, const TOblikCsv& oblik, const TSkladiste& s,
                     std::string_view fajl = {});
