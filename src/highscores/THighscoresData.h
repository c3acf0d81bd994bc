#pragma once
// One highscore page as the dialog shows it: a new object for every list the server sends, so that QML
// bindings to the old rows end with it.

#include "highscores/THighscoresEntriesModel.h"

#include <QObject>

#include <vector>

namespace quarn::highscores {

class THighscoresData : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* highscoreEntryModel READ highscoreEntryModel CONSTANT)

public:
    explicit THighscoresData(std::vector<THighscoreEntry> entries, QObject* parent = nullptr);
    ~THighscoresData() override;

    QObject* highscoreEntryModel() { return &m_model; }
    const THighscoresEntriesModel& entriesModel() const { return m_model; }

private:
    THighscoresEntriesModel m_model;
};

} // namespace quarn::highscores
