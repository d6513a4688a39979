#pragma once
// Effects that remember what the game asked for, in order.

#include <string>
#include <vector>

#include "turn/effects.hpp"

namespace marrowick::testing {

class RecordingEffects : public Effects {
  public:
    std::vector<std::string> events;
    FaultList faults;

    void criticalError() override { events.push_back("criticalError"); }
    void dataFault(const DataFault& f) override { faults.push_back(f); }
    void openMap() override { events.push_back("map"); }
    void openQuitConfirmation() override { events.push_back("quit"); }
    void openLoadDialog() override { events.push_back("load"); }
    void openSaveDialog() override { events.push_back("save"); }
    void openDictionary() override { events.push_back("dictionary"); }
    void endGame() override { events.push_back("endGame"); }
    void showFigurine(int code) override { events.push_back("figurine:" + std::to_string(code)); }
};

}  // namespace marrowick::testing
