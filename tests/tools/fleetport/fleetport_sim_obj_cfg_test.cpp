/*
 * Checks the line of aircraft data that is derived from an aircraft's configuration. The text of a
 * configuration is loaded from memory, AircraftDataLine combines the shared data with the title
 * and parking types of one livery, and the result is compared as a whole. A [fleetport] section
 * can replace derived values. The last test repeats this with configurations on disk, where these
 * are available.
 */
#include "tools/fleetport/fleetport_sim_obj_cfg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/common/config_test_support.h"

namespace fk {
namespace {

// The empty folder name creates an object without a file behind it. LoadFromText then parses the
// text and also derives AircraftData from it.
std::unique_ptr<TFleetportSimObjCfg> FromText(const std::string& text) {
  auto cfg = TComfortINIFile::Create<TFleetportSimObjCfg>(std::string());
  cfg->LoadFromText(text);
  return cfg;
}

// The line starts with a comma: its first column is empty, where UninstalledAircraftLine has the
// AC# number. Next come title, cruise speed, altitudes, ranges, runway length and types, parking
// radius and types, and the IFR share.
TEST(FleetportSimObjCfg, AircraftDataFromTheConfiguration) {
  struct Case {
    const char* name;
    std::string text;
    std::string line;  // AircraftDataLine(0)
  };
  // Has what raises the IFR share: a jet engine, a third engine, weight, wing span and speed. The
  // overrides are appended to this text, so their effect shows against known values.
  const std::string jet =
      "[fltsim.0]\ntitle=Jet\natc_parking_types=gate\n[reference speeds]\ncruise_speed=450\n"
      "[weight_and_balance]\nmax_gross_weight=150000\n[airplane_geometry]\nwing_span=112\n"
      "[generalenginedata]\nengine_type=1\nengine.0=1,2,3\nengine.1=1,2,3\nengine.2=1,2,3\n";
  // Below 15000 in weight, which adds SOFT to the runway types and gives no bonus to the IFR
  // share.
  const std::string light = "[fltsim.0]\ntitle=Cub\n[weight_and_balance]\nmax_gross_weight=2400\n";
  // A cruise speed that is not given becomes 1, and a parking radius without a wing span -1.
  // max_number_of_points is an inclusive limit: with 2, point.2 counts and point.3 does not. The
  // count 2147483647 must not drive a loop. 14998.5 rounds to 14998 and is light; 15001 is heavy
  // and adds 20. Among the overrides, 300.7 is cut to 300, 0x10 is read as 16, and the IFR share
  // is held between 0 and 100. Integer overrides that are no whole number leave the derived value
  // in place.
  const std::vector<Case> cases = {
      {"nothing known", "[fltsim.0]\ntitle=T\n", ",T,1,10,400,0,20000,10,HARD,-1,RAMP,0,no,no"},
      // 112 ft: 112 x 0.3048 x 0.5 x 1.1 = 18.78 m; 40 jet + 10 third engine + 20 heavy + 10 wide + 15 fast.
      {"a jet", jet, ",Jet,450,10,400,0,20000,10,HARD,19,GATE,95,no,no"},
      {"a light aircraft", light, ",Cub,1,10,400,0,20000,10,HARD|SOFT,-1,RAMP,0,no,no"},
      {"floats and skis",
       light + "[contact_points]\nmax_number_of_points=2\npoint.0=1,0,0\npoint.2=4,0,0\n"
               "[effects]\nsnowtrack=fx_snowtrack\n",
       ",Cub,1,10,400,0,20000,10,HARD|SOFT|WATER|SNOW,-1,RAMP,0,no,no"},
      {"a float beyond max_number_of_points",
       "[fltsim.0]\ntitle=T\n[contact_points]\nmax_number_of_points=2\npoint.3=4,0,0\npoint.02=4\nPoint.1=2\n",
       ",T,1,10,400,0,20000,10,HARD,-1,RAMP,0,no,no"},
      {"a count that is no number", "[fltsim.0]\ntitle=T\n[contact_points]\nmax_number_of_points=many\npoint.0=4\n",
       ",T,1,10,400,0,20000,10,HARD,-1,RAMP,0,no,no"},
      {"only the first of two equal keys",
       "[fltsim.0]\ntitle=T\n[contact_points]\nmax_number_of_points=1\npoint.0=1\npoint.0=4\n",
       ",T,1,10,400,0,20000,10,HARD,-1,RAMP,0,no,no"},
      {"a huge count costs nothing",
       "[fltsim.0]\ntitle=T\n[contact_points]\nmax_number_of_points=2147483647\npoint.2000000000=4\n",
       ",T,1,10,400,0,20000,10,HARD|WATER,-1,RAMP,0,no,no"},
      {"a helicopter", "[fltsim.0]\ntitle=H\n[helicopter]\nreference_length=40\n[generalenginedata]\nengine_type=3\n",
       ",H,1,10,400,0,20000,10,HARD,1,RAMP,20,no,no"},
      {"a turboprop with a third engine key only",
       "[fltsim.0]\ntitle=P\n[generalenginedata]\nengine_type=5\nengine.3=0\n[airplane_geometry]\nwing_span=80\n",
       ",P,1,10,400,0,20000,10,HARD,13,RAMP,55,no,no"},
      {"engine type not exactly a digit", "[fltsim.0]\ntitle=T\n[generalenginedata]\nengine_type=1.0\n",
       ",T,1,10,400,0,20000,10,HARD,-1,RAMP,0,no,no"},
      {"a cruise speed is cut to whole knots", "[fltsim.0]\ntitle=T\n[Reference Speeds]\ncruise_speed=250.5\n",
       ",T,250,10,400,0,20000,10,HARD,-1,RAMP,15,no,no"},
      // Numbers have "." as decimal separator whatever the locale: "250,5" is
      // no number (no bonus for speed), though its text is cut as well.
      {"a decimal comma",
       "[fltsim.0]\ntitle=T\n[reference speeds]\ncruise_speed=250,5\n[airplane_geometry]\nwing_span=80,5\n",
       ",T,250,10,400,0,20000,10,HARD,-1,RAMP,0,no,no"},
      {"a cruise speed that is no number", "[fltsim.0]\ntitle=T\n[reference speeds]\ncruise_speed=fast\n",
       ",T,fast,10,400,0,20000,10,HARD,-1,RAMP,0,no,no"},
      // Halves go to the even neighbour: 14999.5 is 15000, neither light nor heavy.
      {"weight 14999.5", "[fltsim.0]\ntitle=T\n[weight_and_balance]\nmax_gross_weight=14999.5\n",
       ",T,1,10,400,0,20000,10,HARD,-1,RAMP,0,no,no"},
      {"weight 14998.5", "[fltsim.0]\ntitle=T\n[weight_and_balance]\nmax_gross_weight=14998.5\n",
       ",T,1,10,400,0,20000,10,HARD|SOFT,-1,RAMP,0,no,no"},
      {"weight 15001", "[fltsim.0]\ntitle=T\n[weight_and_balance]\nmax_gross_weight=15001\n",
       ",T,1,10,400,0,20000,10,HARD,-1,RAMP,20,no,no"},
      {"weight that is no number", "[fltsim.0]\ntitle=T\n[weight_and_balance]\nmax_gross_weight=1e999\n",
       ",T,1,10,400,0,20000,10,HARD,-1,RAMP,0,no,no"},
      {"overrides", jet + "[Fleetport]\nifr_perc=150\nmin_alt=50\nmax_alt=0x10\nmin_range=5\nmax_range=900\n"
                          "min_rwy_len=4000\nrwy_types=HARD|WATER\nparking_radius=7\ncruise_speed=300.7\n",
       ",Jet,300,50,16,5,900,4000,HARD|WATER,7,GATE,100,no,no"},
      // The IFR share stays what the file's own data gave: 40 + 15 for 450 knots.
      {"overrides leave the IFR share",
       "[fltsim.0]\ntitle=T\n[reference speeds]\ncruise_speed=450\n"
       "[generalenginedata]\nengine_type=1\n[fleetport]\ncruise_speed=100\nparking_radius=30\n",
       ",T,100,10,400,0,20000,10,HARD,30,RAMP,55,no,no"},
      {"integer overrides that are no numbers", jet + "[fleetport]\nmin_alt=high\nifr_perc=\nparking_radius=1.5\n",
       ",Jet,450,10,400,0,20000,10,HARD,19,GATE,95,no,no"},
      {"a negative IFR share", "[fltsim.0]\ntitle=T\n[fleetport]\nifr_perc=-5\n",
       ",T,1,10,400,0,20000,10,HARD,-1,RAMP,0,no,no"},
      {"a placeholder in a text override", "[fltsim.0]\ntitle=T\n[fleetport]\nrwy_types=%p\n",
       ",T,1,10,400,0,20000,10,%p,-1,RAMP,0,no,no"},
      {"a livery without title", "[fltsim.0]\nmodel=x\n", ",,1,10,400,0,20000,10,HARD,-1,RAMP,0,no,no"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FromText(c.text)->AircraftDataLine(0), c.line);
  }
}

// The types belong to the livery, not to the aircraft, so the tests use livery 1 while livery 0
// has no such key.
TEST(FleetportSimObjCfg, ParkingTypesOfEachLivery) {
  struct Case {
    std::string value;  // atc_parking_types of fltsim.1
    std::string override_section;
    std::string types;
  };
  // MIL_COMBAT becomes RAMP and MIL_CARGO becomes CARGO, in any letter case and also within an
  // override. Entries are trimmed and joined with "|", and equal results are not merged. An empty
  // value gives RAMP.
  const std::vector<Case> cases = {
      {"gate, mil_combat", "", "GATE|RAMP"},
      {"MIL_CARGO,CARGO", "", "CARGO|CARGO"},
      {"", "", "RAMP"},
      {"Gate , Ramp_GA_Small", "", "GATE|RAMP_GA_SMALL"},
      // The override is taken as written, not upper-cased, for every livery.
      {"GATE", "[Fleetport]\nparking_types=gate, mil_cargo\n", "gate|CARGO"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value + " " + c.override_section);
    auto cfg = FromText("[fltsim.0]\ntitle=A\n[fltsim.1]\ntitle=B\natc_parking_types=" + c.value + "\n" +
                        c.override_section);
    EXPECT_EQ(cfg->ParkingTypes(1), c.types);
    // The same types have to appear in the full line, with the other columns at their defaults.
    EXPECT_EQ(cfg->AircraftDataLine(1), ",B,1,10,400,0,20000,10,HARD,-1," + c.types + ",0,no,no");
  }
}

TEST(FleetportSimObjCfg, ClearEmptiesTheAircraftData) {
  auto cfg = FromText("[fltsim.0]\ntitle=T\n");
  // Makes sure there is something to clear; otherwise the check after Clear would pass without
  // proving anything.
  ASSERT_FALSE(cfg->AircraftData.empty());
  cfg->Clear();
  EXPECT_EQ(cfg->AircraftData, "");
  // An object that has loaded nothing starts in the same state that Clear leaves behind.
  EXPECT_EQ(TComfortINIFile::Create<TFleetportSimObjCfg>(std::string())->AircraftData, "");
}

TEST(FleetportSimObjCfg, RealConfigurations) {
  const std::string folder = test::RealDataFolder();
  if (folder.empty()) GTEST_SKIP() << "the real files are not there";
  struct Case {
    const char* folder;
    int livery;
    const char* line;
  };
  // Both airliners reach 85: 40 for the jet, 20 for the weight, 10 for the wing span and 15 for
  // the speed, without the 10 of a third engine. A title may itself contain "|" and is copied
  // unchanged.
  const std::vector<Case> cases = {
      // An AI airliner: "cruise_speed=477.0   //Knots True", a two-engine jet.
      {"KingfuChan__Echo-AI-Scanner\\", 0, ",UTLive_320_Daedalus,477,10,400,0,20000,10,HARD,19,GATE,85,no,no"},
      {"woajaja__P3D-PMDG-777-300ER\\", 2,
       ",PMDG 777-300ER Garuda Indonesia (PK-GIC | 2013),482,10,400,0,20000,10,HARD,34,GATE|RAMP,85,no,no"},
      // Tab-aligned keys and a misspelled atc_parking_type key.
      {"DavidWisser__DLA_Jodel_DR-1050\\", 1, ",Jodel DR-1050 F-PJKG,105,10,400,0,20000,10,HARD|SOFT,4,RAMP,0,no,no"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    // Given a folder, Create reads the configuration from disk, so file access and the parsing of
    // text as found in practice are covered too.
    auto cfg = TComfortINIFile::Create<TFleetportSimObjCfg>(folder + c.folder);
    EXPECT_EQ(cfg->AircraftDataLine(c.livery), c.line);
  }
}

}  // namespace
}  // namespace fk
