#pragma once
// The player's one stored record under "BestScore", kept as the highest value, the lowest time or
// the running total of everything reported. The shift reports each score increment and the map
// each collected money box, so the total is what the player has ever earned. It lives beside the
// wallet because both of those callers already reach it here.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/UILabel.h"

namespace forecourt {

// Stored as int in scene data; the values are fixed.
enum class ScoreType { BestScore = 0, BestTime = 1, TotalScore = 2 };

class BestScore : public Component {
public:
    static constexpr const char* kRecordKey = "BestScore";
    // The record shown while no time has been set.
    static constexpr const char* kNoTimeText = "--:--";

    // The living keeper of the scene, if any; reporters skip their call without one.
    static BestScore* Instance;

    ScoreType scoreType = ScoreType::TotalScore;
    int bestScore = 0;
    Ref<UILabel> bestScoreLabel;
    Ref<UILabel> currentScoreLabel;
    Ref<UILabel> endGameScoreLabel;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SaveRecords(int currentScore);
    void UpdateBestScoreLabel();
    void UpdateCurrentScore(int currentScore, int endGameScore);

    // The record as its label shows it.
    std::string RecordText() const;
};

}  // namespace forecourt
