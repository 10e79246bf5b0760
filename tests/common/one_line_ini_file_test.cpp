/*
 * Tests TFSSimpleCfgFile, which takes a folder and a kind and holds the one value that matters in
 * that folder's cfg file. The tests write such files, build the object, and check the value,
 * whether its target folder exists, and how a key is written back. The kind decides both the file
 * name and the key that is read.
 */
#include "common/one_line_ini_file.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace fk {
namespace {
using test::TempDir;

TEST(SimpleCfgFile, ReadsItsOneValue) {
  TempDir t;
  // The quotes and the blanks around the equals sign are not part of the value, and the alias
  // counts only in [fltsim].
  t.Write("B737\\model\\Model.cfg", "[models]\r\nnormal=b737\r\n[fltsim]\r\nalias = \"B737_800\\model\"\r\n");
  t.Write("B737\\texture\\texture.cfg", "[fltsim]\r\nalias=wrong key\r\nfallback.1=..\\..\\texture\r\n");
  t.Write("B737\\panel\\panel.cfg", "[fltsim]\r\nalias=\r\n");
  const TFSSimpleCfgFile model(t.Win("B737\\model"), kModelCfg);
  EXPECT_EQ(model.CfgFileName, t.Win("B737\\model\\model.cfg"));
  EXPECT_TRUE(model.HasValue);
  EXPECT_EQ(model.Value, "B737_800\\model");
  const TFSSimpleCfgFile texture(t.Win("B737\\texture\\"), kTextureCfg);
  EXPECT_EQ(texture.Value, "..\\..\\texture");
  const TFSSimpleCfgFile panel(t.Win("B737\\panel\\"), kPanelCfg);
  EXPECT_FALSE(panel.HasValue);  // an empty alias is no alias
  const TFSSimpleCfgFile sound(t.Win("B737\\sound\\"), kSoundCfg);
  EXPECT_FALSE(sound.HasValue);
  // With no value there is no target to miss, so the answer is true even without a list of bases.
  EXPECT_TRUE(sound.AliasTargetExists(nullptr));
}

TEST(SimpleCfgFile, AliasTargets) {
  TempDir t;
  t.MakeDir("FSX\\SimObjects\\Airplanes\\b737\\sound");
  t.MakeDir("FSX\\SimObjects\\Airplanes\\A320\\texture");
  t.MakeDir("Absolute\\Sound");
  const std::string parent = t.Win("FSX\\SimObjects\\Airplanes\\");
  StringList bases;
  bases.Add(parent);
  bases.Add(t.Win("FSX\\"));
  struct Case {
    std::string folder;
    int kind;
    std::string value;
    bool exists;
  };
  // The first two aliases are found under different bases: "b737\sound" under Airplanes, the
  // longer one under FSX. Absolute paths ignore the bases. A texture fallback starts from its own
  // folder, so "..\texture" in A320\texture.x means A320\texture.
  const Case cases[] = {
      {"FSX\\SimObjects\\Airplanes\\A320\\sound", kSoundCfg, "b737\\sound", true},
      {"FSX\\SimObjects\\Airplanes\\A320\\sound", kSoundCfg, "SimObjects\\Airplanes\\b737\\sound", true},
      {"FSX\\SimObjects\\Airplanes\\A320\\sound", kSoundCfg, "b737\\missing", false},
      {"FSX\\SimObjects\\Airplanes\\A320\\sound", kSoundCfg, t.Win("Absolute\\Sound"), true},
      {"FSX\\SimObjects\\Airplanes\\A320\\sound", kSoundCfg, t.Win("Absolute\\Nothing"), false},
      {"FSX\\SimObjects\\Airplanes\\A320\\texture.x", kTextureCfg, "..\\texture", true},
      {"FSX\\SimObjects\\Airplanes\\A320\\texture.x", kTextureCfg, "..\\texture.y", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const std::string file = c.folder + "\\" + TFSSimpleCfgFile::FileNameOf(c.kind);
    // Cases share folders, so each one overwrites the cfg file before its object is built.
    t.Write(file, std::string("[fltsim]\r\n") + (c.kind == kTextureCfg ? "fallback.1=" : "alias=") + c.value + "\r\n");
    const TFSSimpleCfgFile cfg(t.Win(c.folder), c.kind);
    EXPECT_EQ(cfg.AliasTargetExists(&bases), c.exists);
  }
  // Without bases a relative alias is not checked.
  t.Write("FSX\\SimObjects\\Airplanes\\A320\\sound\\sound.cfg", "[fltsim]\r\nalias=nowhere\\sound\r\n");
  const TFSSimpleCfgFile cfg(t.Win("FSX\\SimObjects\\Airplanes\\A320\\sound"), kSoundCfg);
  StringList none;
  EXPECT_TRUE(cfg.AliasTargetExists(&none));
}

TEST(SimpleCfgFile, WritesAKeyIntoItsFile) {
  TempDir t;
  t.Write("A320\\soundai\\soundai.cfg", "; AI sound\r\n[fltsim]\r\nalias=old\\soundai\r\n");
  TFSSimpleCfgFile cfg(t.Win("A320\\soundai"), kSoundAICfg);
  ASSERT_TRUE(cfg.WriteString("fltsim", "alias", "Boeing\\soundai"));
  // Only the value changes; the leading comment line and the section stay as they were.
  EXPECT_EQ(t.Read("A320\\soundai\\soundai.cfg"), "; AI sound\r\n[fltsim]\r\nalias=Boeing\\soundai\r\n");
  // Built before its folder exists, the object has nothing to read, yet it can later write a new
  // file with section and key.
  TFSSimpleCfgFile fresh(t.Win("B747\\soundai"), kSoundAICfg);
  t.MakeDir("B747\\soundai");
  ASSERT_TRUE(fresh.WriteString("fltsim", "alias", "x"));
  EXPECT_EQ(t.Read("B747\\soundai\\soundai.cfg"), "[fltsim]\r\nalias=x\r\n");
}

}  // namespace
}  // namespace fk
