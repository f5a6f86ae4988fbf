/*
 * Turns a finished run's counters into one line of JSON. Keys keep the order they are added in,
 * and fractions are rounded first, so equal runs give equal text when the timings are left out.
 * EnemyKindName supplies the kind names that the kills are grouped under.
 */
#include "app/autoplay/AutoplaySummary.h"

#include <cmath>

#include "engine/Json.h"

namespace {
// Rounded to so many parts of a unit, so the line stays short.
double Rounded(double v, double parts) { return std::round(v * parts) / parts; }
}  // namespace

int AutoplaySummary::Kills() const {
  int n = 0;
  for (const auto& [kind, count] : killsByType) n += count;
  return n;
}

std::string AutoplaySummary::ToJson(bool withTimings) const {
  nlohmann::ordered_json kills = nlohmann::ordered_json::object();
  // The three usual kinds are set to 0 first, so they appear in this order even without a kill;
  // any other kind in the map follows them.
  for (const char* kind : {"normal", "elite", "boss"}) kills[kind] = 0;
  for (const auto& [kind, count] : killsByType) kills[kind] = count;
  nlohmann::ordered_json j;
  j["stage"] = stage;
  j["seed"] = seed;
  // Parts of 1000 keep three decimals: 12.34567 becomes 12346 / 1000, written as 12.346.
  j["game_seconds"] = Rounded(gameSeconds, 1000);
  j["frames"] = frames;
  j["kills"] = kills;
  j["kills_total"] = Kills();
  j["level"] = level;
  j["experience"] = Rounded(experience, 100);
  j["merit"] = Rounded(merit, 100);
  j["deaths"] = deaths;
  j["stage_level"] = stageLevel;
  j["revives"] = revives;
  j["restarts"] = restarts;
  j["scene_switches"] = sceneSwitches;
  nlohmann::ordered_json around = nlohmann::ordered_json::array();
  // Each switch becomes a two-number array, [before, after], since the JSON library reads a braced
  // pair as a key and value only when the first is a string.
  for (const auto& [before, after] : liveObjectsAtSwitches) around.push_back({before, after});
  j["live_objects_at_switches"] = around;
  j["most_enemies_alive"] = mostEnemiesAlive;
  j["drops_collected"] = dropsCollected;
  j["error_lines"] = errorLines;
  j["level_ups"] = levelUps;
  j["skills_bought"] = skillsBought;
  j["merit_spent"] = Rounded(meritSpent, 100);
  j["levelup_panels_opened"] = levelUpPanelsOpened;
  j["levelup_panels_closed"] = levelUpPanelsClosed;
  j["items_worn"] = itemsWorn;
  j["items_recycled"] = itemsRecycled;
  j["recycle_experience"] = Rounded(recycleExperience, 100);
  j["skill_books_in_use"] = skillBooksInUse;
  j["distance_walked"] = Rounded(distanceWalked, 100);
  j["jumps"] = jumps;
  j["dashes"] = dashes;
  j["panels_opened"] = panelsOpened;
  j["sounds_played"] = soundsPlayed;
  j["login_passed"] = loginPassed;
  j["pool_scene_mismatches"] = poolSceneMismatches;
  j["live_objects"] = liveObjects;
  // Made an object up front, so a run with no skills writes {} and not null.
  nlohmann::ordered_json skillsJson = nlohmann::ordered_json::object();
  for (const auto& [name, r] : skills)
    skillsJson[name] = {{"fires", r.fires},        {"damage", Rounded(r.damage, 100)}, {"heal", Rounded(r.heal, 100)},
                        {"statuses", r.statuses}, {"most_alive", r.mostAlive}};
  j["skills"] = skillsJson;
  // Times and memory differ from run to run even with the same seed, so a caller comparing runs
  // passes false.
  if (withTimings) {
    j["logic_ms_mean"] = Rounded(frameMs.mean, 1000);
    j["logic_ms_p99"] = Rounded(frameMs.p99, 1000);
    j["render_ms_mean"] = Rounded(renderMs.mean, 1000);
    j["render_ms_p99"] = Rounded(renderMs.p99, 1000);
    j["peak_rss_mb"] = Rounded(peakRssMb, 10);
  }
  return j.dump();
}

std::string EnemyKindName(const std::string& typeCode) {
  if (typeCode == "1001") return "normal";
  if (typeCode == "1002") return "elite";
  if (typeCode == "1003") return "boss";
  // An unknown code is its own kind, so its kills still show under that code and count in the
  // total.
  return typeCode;
}
