#pragma once
// Effects that keep what the game asked of its screens, in order, by short names:
// "map", "quit", "load", "save", "dictionary", "endGame", "figurine:N",
// "criticalError", "savedGameRefused"; data faults apart. The text front end reports these names.

#include <string>
#include <vector>

#include "turn/effects.hpp"

namespace marrowick {

class EventLog : public Effects {
  public:
    std::vector<std::string> events;
    FaultList faults;

    void criticalError() override { events.push_back("criticalError"); }
    void dataFault(const DataFault& fault) override { faults.push_back(fault); }
    void savedGameRefused(const SavedGameRefusal&) override {
        events.push_back("savedGameRefused");
    }
    void openMap() override { events.push_back("map"); }
    void openQuitConfirmation() override { events.push_back("quit"); }
    void openLoadDialog() override { events.push_back("load"); }
    void openSaveDialog() override { events.push_back("save"); }
    void openDictionary() override { events.push_back("dictionary"); }
    void endGame() override { events.push_back("endGame"); }
    void showFigurine(const FigurineRequest& figurine) override {
        events.push_back("figurine:" + std::to_string(figurine.colourCode));
    }
};

}  // namespace marrowick
