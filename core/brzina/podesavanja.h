// The sizes and thresholds that loading, measuring and picking were tuned with, in one
// place. Each names the benchmark (bench/) that shows it: change one only with that
// case's figures before and after, pinned to one processor, and keep the reasoning
// here, not the figures, which go stale with the machine.
#pragma once

#include <cstddef>
#include <cstdint>

// ---- Record files (citac.cpp) ----------------------------------------------------

// The file is scanned in parts of this size; a part's records take about a quarter of
// its size until the store's rules take them.
// bench_ucitavanje: ucitavanje/zapisi/1000x4096, goli_citac/zapisi/1000x4096.
inline constexpr std::uint64_t BajtovaDijelaZapisa = 256 * 1024;
// More scanners make it slower, not faster: their copies out of the page cache and the
// faults of the store's fresh pages contend (tried with 4 to 16 of them).
// bench_ucitavanje: ucitavanje/zapisi/1000x4096.
inline constexpr int NajviseNitiZapisa = 8;
// After a vector of AVX-512 took records, the lines one by one before the next vector
// is tried, the longer the less the vectors took before: a vector costs as much as
// several lines. bench_ucitavanje: goli_citac/zapisi/1000x4096 with avx512.
inline constexpr int NajkraciPredahVektora = 16;
inline constexpr int NajduziPredahVektora = 1024;

// ---- HP-GL (hpgl.cpp, hpgl_lekser.cpp, hpgl_priprema.cpp) ------------------------

// The file is read a block at a time, by the lexer and by the helpers that read ahead.
// bench_hpgl: citanje_hpgl/1000x4096; bench_ucitavanje: ucitavanje/hpgl2/1000x4096.
inline constexpr std::size_t BajtovaBlokaHpgl = 256 * 1024;
// Below a few blocks a thread costs more than it saves. The reading thread fills blocks
// itself while it would wait, so with it seven threads turn the pairs into numbers.
// bench_ucitavanje: ucitavanje/hpgl2/1000x4096.
inline constexpr long BajtovaHpglPoNiti = 1024 * 1024;
inline constexpr int NajvisePomocnihHpgl = 6;
// The helpers copy runs into their lines once there are this many of them; with fewer,
// they have enough to do and the reading thread copies. bench_hpgl: citanje_hpgl/1000x4096.
inline constexpr int NajmanjePomocnihZaPrepise = 3;
// Bytes read after a block, so that a run that begins in it is followed a good way into
// the next; read a piece at a time, only while a run goes on into them.
// bench_hpgl: citanje_hpgl/1000x4096.
inline constexpr std::size_t BajtovaPoslijeBloka = 64 * 1024;
inline constexpr std::size_t KomadPoslijeBloka = 16 * 1024;
// Shorter runs of pairs are left to the lexer: taking them over costs more than it saves.
// bench_hpgl: citanje_hpgl/1000x4096.
inline constexpr std::size_t NajkraciNizParova = 16;
// Blocks read ahead for each helper. bench_ucitavanje: ucitavanje/hpgl2/1000x4096.
inline constexpr int BlokovaPoPomocnoj = 2;
// A plot this large is read in parts side by side (hpgl_dijelovi.cpp), a few parts per
// processor, so that a part held up on a busy processor holds the others up little, and
// none so small that its plotter's start costs much beside its work.
// bench_hpgl: citanje_hpgl/mnogo_linija; bench_ucitavanje: ucitavanje/mnogo_linija/200001.
inline constexpr std::uint64_t BajtovaHpglZaDijelove = 2 * 1024 * 1024;
inline constexpr int DijelovaHpglPoNiti = 4;
inline constexpr std::uint64_t NajmanjeBajtovaDijelaHpgl = 64 * 1024;
// A plot of long lines is read faster by the helpers that read ahead, which take its
// runs of pairs and need no part's memory: parts only where a part may begin (a pen-up
// move to a place) at least every so many bytes, as lines too short for a helper's run
// give. bench_hpgl: citanje_hpgl/1000x4096 and citanje_hpgl/mnogo_linija.
inline constexpr std::uint64_t NajviseBajtovaPoMjestuDijela = 256;
// A part's lexer reads smaller blocks: every part keeps its own until the parts are put
// together. bench_hpgl: citanje_hpgl/mnogo_linija.
inline constexpr std::size_t BajtovaBlokaDijelaHpgl = 32 * 1024;
// A part's store has room for the records of a line every so many bytes of the part at
// once (short closed lines take 40 to 70): each record block taken from the heap the
// threads share held them up, and room not filled costs address space only.
// bench_ucitavanje: ucitavanje/mnogo_linija/200001.
inline constexpr std::uint64_t BajtovaDijelaPoZapisu = 32;

// ---- Measuring (duzina.cpp, mjerenje.cpp, mjerenje_skladista.cpp) ---------------

// Segment lengths rounded together before the sum takes them: enough that the sum's
// test is rare, few enough that a block ending in a new binade wastes little.
// bench_ucitavanje: mjerenje_duzina/1000x4096.
inline constexpr int DuziBloka = 32;
// Up to this many vertices a line's length is summed term by term, each decided in
// double: a block of the kernel costs more than a few terms' wait for each other.
// bench_ucitavanje: mjerenje/mnogo_linija/200001.
inline constexpr int TjemenaKratkeDuzine = 32;
// Fewer vertices than this take the extent, and fewer terms the area's sum, in a plain
// loop: the kernel's call costs more than a short line's few, which its vectors would
// not take. bench_ucitavanje: mjerenje/mnogo_linija/200001.
inline constexpr int NajmanjeZaJezgru = 8;
// Shoelace terms summed at once while the sum stays far below 2^40.
// bench_ucitavanje: mjerenje/1000x4096.
inline constexpr int ClanovaPovrsineUBloku = 32;
// Below this many vertices per thread, starting the thread costs more than it saves.
// bench_ucitavanje: mjerenje/1000x4096, ucitavanje/mnogo_linija/200001.
inline constexpr long TjemenaMjerenjaPoNiti = 64 * 1024;
// The lines measured a batch at a time, so that what is kept for a failure stays
// small, and a job a run of lines, so that many small ones do not pay for a job each;
// a job of long lines ends after so many vertices, so that a few of them are shared.
// bench_ucitavanje: ucitavanje/mnogo_linija/200001, mjerenje/mnogo_linija/200001.
inline constexpr int LinijaMjerenjaPoPoslu = 32;
inline constexpr int LinijaMjerenjaUTuri = 256 * LinijaMjerenjaPoPoslu;
inline constexpr std::uint64_t TjemenaMjerenjaPoPoslu = 1 << 16;
// Lines just read are measured at most so many to a job. bench_ucitavanje:
// mjerenje/mnogo_linija/200001.
inline constexpr int LinijaNovihPoPoslu = 256;
// Pauses a thread spins through, waiting for the next batch or for a batch's last job,
// before it sleeps: a batch follows the one before within microseconds, and a thread
// put to sleep takes longer to wake. bench_ucitavanje: mjerenje/mnogo_linija/200001.
inline constexpr int NajviseCekanjaVrteci = 1 << 14;

// ---- The store (linije.cpp) ------------------------------------------------------

// Moving a vertex costs next to nothing: a thread must get many of them. A line costs
// as much as this many vertices, its record read (from memory: a plot of many lines
// holds far more records than a cache) and its vertices found. Lines are moved a run at
// a time. bench_ucitavanje: ucitavanje/mnogo_linija/200001.
inline constexpr long TjemenaPomakaPoNiti = 1 << 20;
inline constexpr long TjemenaZaLiniju = 64;
inline constexpr int LinijaPomakaPoPoslu = 64;
// The places of so many records of lines taken over are copied by a thread at least.
// bench_ucitavanje: ucitavanje/mnogo_linija/200001.
inline constexpr long ZapisaPreuzimanjaPoNiti = 16384;
// The pages of the vertices are made present in one call, which costs less than their
// faults, only where the processors are few: with more, the reading thread waits for
// the call block after block, and the faults it would have saved are spread over
// threads that have the time. bench_ucitavanje: ucitavanje_svjeza_memorija/zapisi and
// /hpgl2, on 4 processors and on all.
inline constexpr int NajviseProcesoraZaPripremu = 4;
// Huge pages for the vertices only on one processor: there the largest drawings load
// faster and evenly; with threads faulting them in side by side, some loads wait long
// on the system. bench_ucitavanje: ucitavanje_svjeza_memorija/*, on one processor and on all.
inline constexpr int NajviseProcesoraZaVelikeStranice = 1;

// ---- Picking (indeks_duzi.cpp) ---------------------------------------------------

// About two segments a cell: a cell the size of a typical segment, and few empty ones;
// at most NajviseCelija cells, however many segments, so that their counts stay small.
// bench_pogled: slika/klik/mnogo_linija.
inline constexpr double DuziPoCeliji = 32.0;
inline constexpr double NajviseCelija = 1 << 22;
// A segment whose box covers more cells than this is listed once, apart, and looked at
// on every search: a long one would fill a row of cells otherwise.
// bench_pogled: slika/klik/zapisi.
inline constexpr std::int64_t NajviseCelijaDuzi = 16;
// Segments a thread must have at least: fewer cost more to hand over than to walk.
// bench_pogled: slika/klik/mnogo_linija.
inline constexpr long DuziPoNiti = 1 << 18;
