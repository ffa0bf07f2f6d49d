/*
 * Hands each loaded file to the JSON, CSV or table writer and adds what joins the files into one
 * output. Dodaj keeps in pocet_ whether anything was written, which decides between an opening and
 * a separator, and Zavrsi has to follow the last file.
 */
#include "cli/ispis.h"

#include <ostream>

#include "cli/ime_fajla.h"
#include "cli/json.h"
#include "cli/tabela.h"
#include "core/izlaz/csv.h"

void TIspis::Dodaj(std::string_view fajl, TFormat format, const TSkladiste& s,
                   const TIshodCitanja& ishod,
                   const std::optional<TTekstoviRezultata>& rezultati) {
  const bool prvi = !pocet_;
  pocet_ = true;
  if (opcije_.Json) {
    const TDokument d{viseFajlova_ ? std::optional(ImeUUtf8(fajl)) : std::nullopt,
                      format, s, ishod, opcije_.Tjemena, rezultati ? &*rezultati : nullptr};
    if (viseFajlova_) izlaz_ << (prvi ? "[\n" : ",\n");
    IspisiJson(izlaz_, d);
    if (!viseFajlova_) izlaz_ << '\n';
  } else if (opcije_.Csv) {
    const TOblikCsv oblik{decimalniZnak_, viseFajlova_, uJedinici_};
    if (prvi) ZapisiCsvZaglavlje(izlaz_, oblik);
    ZapisiCsvLinije(izlaz_, oblik, s, viseFajlova_ ? ImeUUtf8(fajl) : std::string());
  } else {
    const TOblikTabele oblik{viseFajlova_, uJedinici_, decimalniZnak_};
    if (prvi) IspisiZaglavljeTabele(izlaz_, oblik);
    IspisiRedoveTabele(izlaz_, oblik, s, fajl);
  }
}

void TIspis::Zavrsi() {
  // Without pocet_ a run in which no file loads would print a closing bracket that was never
  // opened.
  if (opcije_.Json && viseFajlova_ && pocet_) izlaz_ << "\n]\n";
}
