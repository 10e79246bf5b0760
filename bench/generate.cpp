// Writes a synthetic simulator installation for the benchmark: a Wine-like
// prefix with FSX registered, N aircraft folders of L liveries each (with
// model, texture, sound and panel folders) and T traffic files holding
// P flight plans in all, about one title in fifty of them not installed.
//
//   fleetkit_bench_generate <prefix folder> <aircraft folders> <liveries> <traffic files> <flight plans>
//   fleetkit_bench_generate --single-traffic <file> <megabytes>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "tests/support/bgl_writer.h"

namespace {

namespace fsys = std::filesystem;

// Creates missing parent folders first, so callers can name files in any order without preparing
// the tree. An existing file is replaced.
void WriteFile(const fsys::path& path, const std::string& data) {
  fsys::create_directories(path.parent_path());
  // Binary mode keeps the bytes as given: the \r\n in the configuration texts and the BGL data
  // must not undergo newline translation.
  std::ofstream out(path, std::ios::binary);
  out << data;
}

// Both AircraftCfg and TrafficFile build titles here, so a traffic title matches an installed
// livery exactly. Title(3, 2) gives "Bench Air 2 Boeing 737-3".
std::string Title(int folder, int livery) {
  return "Bench Air " + std::to_string(livery) + " Boeing 737-" + std::to_string(folder);
}

std::string AircraftCfg(int folder, int liveries) {
  std::string s;
  for (int l = 0; l < liveries; ++l) {
    s += "[fltsim." + std::to_string(l) + "]\r\n";
    s += "title=" + Title(folder, l) + "\r\n";
    // Empty model, panel and sound values select the folders without a suffix, which Aircraft
    // writes once and all liveries of a folder share.
    s += "sim=B737\r\nmodel=\r\npanel=\r\nsound=\r\n";
    // Must agree with the "texture.<l>" folders that Aircraft creates.
    s += "texture=" + std::to_string(l) + "\r\n";
    s += "kb_checklists=\r\nkb_reference=\r\n";
    s += "atc_airline=BENCH" + std::to_string(l) + "\r\natc_flight_number=" + std::to_string(100 + l) + "\r\n";
    s += "atc_heavy=0\r\natc_parking_types=GATE,RAMP\r\natc_parking_codes=BA" + std::to_string(l) + "\r\n";
    s += "ui_manufacturer=Boeing\r\nui_type=737-800\r\nui_variation=Bench Air " + std::to_string(l) + "\r\n";
    s += "ui_typerole=Commercial Airliner\r\nui_createdby=Bench\r\n";
    s += "description=Synthetic livery for the benchmark ; generated\r\n\r\n";
  }
  s += "[General]\r\natc_type=BOEING\r\natc_model=B738\r\nperformance=\r\ncategory=airplane\r\n\r\n";
  s += "[effects]\r\nwake=fx_wake\r\nwater=fx_spray\r\ndirt=fx_tchdrt\r\n\r\n";
  s += "[Reference Speeds]\r\ncruise_speed=450\r\nmax_mach=0.82\r\n\r\n";
  s += "[airplane_geometry]\r\nwing_span=112.6\r\nwing_area=1344.0\r\n";
  return s;
}

void Aircraft(const fsys::path& sim, int folders, int liveries) {
  for (int f = 0; f < folders; ++f) {
    const fsys::path dir = sim / "SimObjects" / "Airplanes" / ("Bench_B737_" + std::to_string(f));
    WriteFile(dir / "aircraft.cfg", AircraftCfg(f, liveries));
    WriteFile(dir / "B737.air", "air");
    WriteFile(dir / "model" / "model.cfg", "[models]\r\nnormal=b737\r\n");
    WriteFile(dir / "model" / "b737.mdl", "mdl");
    WriteFile(dir / "panel" / "panel.cfg", "[fltsim]\r\nalias=Default\\panel\r\n");
    WriteFile(dir / "sound" / "sound.cfg", "[fltsim]\r\nalias=Default\\sound\r\n");
    for (int l = 0; l < liveries; ++l) WriteFile(dir / ("texture." + std::to_string(l)) / "b737_t.bmp", "bmp");
  }
  // Targets of the panel and sound aliases above; they exist but stay empty.
  fsys::create_directories(sim / "SimObjects" / "Airplanes" / "Default" / "panel");
  fsys::create_directories(sim / "SimObjects" / "Airplanes" / "Default" / "sound");
  for (const char* fx : {"fx_wake.fx", "fx_spray.fx"}) WriteFile(sim / "Effects" / fx, "fx");
}

// A traffic file with `plans` flight plans over `titles` aircraft.
std::string TrafficFile(int file, int plans, int titles, int folders, int liveries) {
  fk::test::TrafficFileBuilder b;
  for (int a = 0; a < titles; ++a) {
    // Spreads the titles over folders and liveries without a random generator, so equal arguments
    // give equal files. With 2000 folders and 20 liveries, file 0 and a = 1 give n = 104729:
    // folder 729, livery 52 % 20 = 12. Both counts must be above zero, as they are divisors.
    const int n = file * 7919 + a * 104729;
    // About one title in fifty names an aircraft that is not installed.
    const std::string title = n % 50 == 0 ? "Missing Air " + std::to_string(n) : Title(n % folders, n / folders % liveries);
    // The index a is the number by which the flight plans below refer to this aircraft.
    b.AddAircraft(static_cast<std::uint32_t>(a), 450, title);
  }
  for (int p = 0; p < plans; ++p) {
    std::vector<fk::test::TrafficLegSpec> legs;
    for (int l = 0; l < 4; ++l) {
      // Legs start 180 minutes apart and last 90; the remainder keeps both times within a day of
      // 1440 minutes. Plan 1 starts its legs at 37, 217, 397 and 577. The airport alternates from
      // leg to leg, and the flight number stays within 100 to 999.
      legs.push_back({fk::test::TrafficTime(6, static_cast<std::uint32_t>((p * 37 + l * 180) % 1440)),
                      fk::test::TrafficTime(6, static_cast<std::uint32_t>((p * 37 + l * 180 + 90) % 1440)),
                      l % 2 ? "EDDF" : "KSEA", static_cast<std::uint16_t>(100 + p % 900), 350, 0x03});
    }
    // Plans go round the aircraft in turn: with 60 titles, plan 61 uses aircraft 1.
    b.AddFlightPlan(static_cast<std::uint32_t>(p % titles), "N" + std::to_string(p % 100000), 100, 0x16, legs);
  }
  return b.Fs9();
}

int Generate(const fsys::path& prefix, int folders, int liveries, int traffic_files, int plans) {
  const fsys::path drive_c = prefix / "drive_c";
  fsys::create_directories(prefix / "dosdevices");
  std::error_code ec;
  // The target is relative to dosdevices, so the prefix can be moved as a whole. Errors go to ec
  // and are ignored, so a second run over a prefix that already has the links carries on.
  fsys::create_directory_symlink("../drive_c", prefix / "dosdevices" / "c:", ec);
  fsys::create_directory_symlink("/", prefix / "dosdevices" / "z:", ec);
  // AppPath and AppData must match the drive_c/FSX and drive_c/AppData folders filled below.
  // Registry files escape each backslash, and the C++ literal doubles it again.
  WriteFile(prefix / "user.reg",
            "WINE REGISTRY Version 2\n\n[Software\\\\Microsoft\\\\Microsoft Games\\\\Flight Simulator\\\\10.0] 1\n"
            "\"AppPath\"=\"C:\\\\FSX\\\\\"\n\n[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Explorer\\\\Shell Folders] 1\n"
            "\"AppData\"=\"C:\\\\AppData\"\n");
  WriteFile(prefix / "system.reg", "WINE REGISTRY Version 2\n");
  WriteFile(drive_c / "AppData" / "Microsoft" / "FSX" / "FSX.cfg", "[Main]\r\nSimObjectPaths.0=SimObjects\\Airplanes\r\n");
  // The paths are relative to the simulator folder and must match where Aircraft and the loop
  // below put their files.
  WriteFile(drive_c / "Bench" / "fleetkit.ini",
            "[Main]\r\nReportCFGLevel=4\r\nReportBGLLevel=4\r\n"
            "[SimObjects]\r\nPath.0=SimObjects\\\r\n[Traffic]\r\nPath.0=Scenery\\World\\scenery\\\r\n");
  Aircraft(drive_c / "FSX", folders, liveries);
  const fsys::path scenery = drive_c / "FSX" / "Scenery" / "World" / "scenery";
  for (int t = 0; t < traffic_files; ++t) {
    // The first files take one plan more until the remainder is used up: 10 plans over 3 files
    // give 4, 3 and 3. With no files the loop never runs, so nothing is divided by zero.
    const int count = plans / traffic_files + (t < plans % traffic_files ? 1 : 0);
    WriteFile(scenery / ("traffic_bench_" + std::to_string(t) + ".bgl"), TrafficFile(t, count, 60, folders, liveries));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--single-traffic") {
    // About 100 bytes a flight plan with four legs.
    const int plans = std::stoi(argv[3]) * 1024 * 1024 / 100;
    // Writes no aircraft; its titles fit an installation generated with at least 2000 folders of
    // 20 liveries.
    WriteFile(argv[2], TrafficFile(0, plans, 200, 2000, 20));
    return 0;
  }
  if (argc != 6) {
    std::cerr << "usage: fleetkit_bench_generate <prefix> <aircraft folders> <liveries> <traffic files> <flight plans>\n"
                 "       fleetkit_bench_generate --single-traffic <file> <megabytes>\n";
    return 2;
  }
  return Generate(argv[1], std::stoi(argv[2]), std::stoi(argv[3]), std::stoi(argv[4]), std::stoi(argv[5]));
}
