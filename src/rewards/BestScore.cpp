#include "rewards/BestScore.h"

#include "platform/core/Settings.h"
#include "platform/services/TimeText.h"
#include "rewards/CurrencyArithmetic.h"

namespace forecourt {

BestScore* BestScore::Instance = nullptr;

void BestScore::Awake() {
    Instance = this;
    bestScore = Settings::GetInt(kRecordKey, 0);
}

void BestScore::Start() { UpdateBestScoreLabel(); }

void BestScore::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void BestScore::SaveRecords(int currentScore) {
    switch (scoreType) {
        case ScoreType::BestScore:
            // Compared with the record read at creation, so every report above it is written.
            if (bestScore > currentScore) return;
            Settings::SetInt(kRecordKey, currentScore);
            return;
        case ScoreType::BestTime:
            if (bestScore != 0 && currentScore > bestScore) return;
            Settings::SetInt(kRecordKey, currentScore);
            return;
        case ScoreType::TotalScore:
            // A lifetime of earnings can pass the int range; the total then stays at the top.
            bestScore = SaturatingAdd(bestScore, currentScore);
            Settings::SetInt(kRecordKey, bestScore);
            // A running total on show (the map's top bar) follows every report.
            UpdateBestScoreLabel();
            return;
    }
}

std::string BestScore::RecordText() const {
    if (scoreType != ScoreType::BestTime) return std::to_string(bestScore);
    return bestScore == 0 ? kNoTimeText : MinutesSeconds(bestScore);
}

void BestScore::UpdateBestScoreLabel() {
    if (bestScoreLabel) bestScoreLabel->text = RecordText();
}

void BestScore::UpdateCurrentScore(int currentScore, int endGameScore) {
    if (scoreType == ScoreType::BestTime) {
        if (endGameScoreLabel) endGameScoreLabel->text = "Your time: " + MinutesSeconds(currentScore);
        return;
    }
    if (currentScoreLabel) currentScoreLabel->text = std::to_string(currentScore);
    if (endGameScoreLabel)
        endGameScoreLabel->text = "SCORE: " + std::to_string(endGameScore != 0 ? endGameScore : currentScore);
}

}  // namespace forecourt
