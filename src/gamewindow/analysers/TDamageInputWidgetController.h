#pragma once
// The damage input analyser: the damage the player takes, its total and the largest within one second, a graph of
// the last hour or the last four minutes, and the damage by type, by source (the five strongest) and, for one
// selected source, by type. Everything for the whole session or for the last five minutes; the figures can be
// copied as text.

#include "gamewindow/analysers/TSortedDamageSourceModel.h"
#include "gamewindow/analysers/TSortedDamageTypedModel.h"
#include "gamewindow/sidebarbase/TSidebarWidgetControllerBase.h"

#include <QUrl>
#include <QVariantList>

#include <memory>
#include <vector>

namespace quarn::cyclopedia {
class TDamageInputStorage;
struct TDamageSource;
} // namespace quarn::cyclopedia

namespace quarn::gamewindow {

class TDamageInputWidgetController : public TSidebarWidgetControllerBase {
    Q_OBJECT
    Q_PROPERTY(bool showDamageGraph READ showDamageGraph NOTIFY widgetConfigurationChanged FINAL)
    Q_PROPERTY(bool showDamageTypeList READ showDamageTypeList NOTIFY widgetConfigurationChanged FINAL)
    Q_PROPERTY(bool showDamageSourceList READ showDamageSourceList NOTIFY widgetConfigurationChanged FINAL)
    Q_PROPERTY(bool showSessionValues READ showSessionValues NOTIFY widgetConfigurationChanged FINAL)
    Q_PROPERTY(QString totalDamageCaption READ totalDamageCaption NOTIFY widgetConfigurationChanged FINAL)
    Q_PROPERTY(QString totalDamageString READ totalDamageString NOTIFY damageTakenValuesChanged FINAL)
    Q_PROPERTY(QString maxDpsTakenString READ maxDpsTakenString NOTIFY damageTakenValuesChanged FINAL)
    Q_PROPERTY(QObject* damageSourcesModel READ damageSourcesModel CONSTANT FINAL)
    Q_PROPERTY(QObject* damageTypesModel READ damageTypesModel CONSTANT FINAL)
    Q_PROPERTY(QObject* damageTypesFromSourceModel READ damageTypesFromSourceModel CONSTANT FINAL)
    Q_PROPERTY(QVariantList damageGraphModel READ damageGraphModel NOTIFY damageTakenGraphChanged FINAL)
    Q_PROPERTY(double damageTakenGraphMaxY READ damageTakenGraphMaxY NOTIFY damageTakenGraphChanged FINAL)
    Q_PROPERTY(QString detailedDamageSource READ detailedDamageSource NOTIFY detailedDamageSourceChanged FINAL)

public:
    static const QUrl defaultQmlFile;

    TDamageInputWidgetController(
        QQuickItem* gameWindowQuickItem, QQmlEngine* engine, const QUrl& qmlFile = defaultQmlFile);
    ~TDamageInputWidgetController() override;

    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession) override;

    bool showDamageGraph() const;
    bool showDamageTypeList() const;
    bool showDamageSourceList() const;
    bool showSessionValues() const;
    // What the total covers, the session or the last five minutes, as its label.
    QString totalDamageCaption() const;
    QString totalDamageString() const;
    QString maxDpsTakenString() const;
    QObject* damageSourcesModel() { return &m_sourcesModel; }
    QObject* damageTypesModel() { return &m_typesModel; }
    QObject* damageTypesFromSourceModel() { return &m_sourceTypesModel; }
    QVariantList damageGraphModel() const { return m_graph; }
    double damageTakenGraphMaxY() const { return m_graphMaxY; }
    QString detailedDamageSource() const { return m_detailedDamageSource; }

    TSortedDamageTypedModel& sortedTypesModel() { return m_typesModel; }
    TSortedDamageSourceModel& sortedSourcesModel() { return m_sourcesModel; }
    TSortedDamageTypedModel& sortedSourceTypesModel() { return m_sourceTypesModel; }

    // The figures and lists as shown, one line each; empty without a session.
    QString buildSummaryText();

    Q_INVOKABLE void onShowContextMenu();
    // A second request for the selected source deselects it.
    Q_INVOKABLE void onDamageSourceDetailsRequested(QString DamageSourceName);

signals:
    void widgetConfigurationChanged();
    void damageTakenValuesChanged();
    void damageTakenGraphChanged();
    void detailedDamageSourceChanged();

public slots:
    void saveWidgetOptions() override;

protected slots:
    void onWidgetOptionsChanged() override;

private slots:
    void onDamageTakenDataChanged();
    void onDamageTakenGraphChanged();

private:
    const std::vector<cyclopedia::TDamageSource>& shownSources() const;
    void updateDetailedSourceTypes(const std::vector<cyclopedia::TDamageSource>& sources);

    std::shared_ptr<cyclopedia::TDamageInputStorage> m_storage;
    TSortedDamageTypedModel m_typesModel;
    TSortedDamageSourceModel m_sourcesModel;
    TSortedDamageTypedModel m_sourceTypesModel;
    QVariantList m_graph;
    double m_graphMaxY = 1.0;
    QString m_detailedDamageSource;
};

} // namespace quarn::gamewindow
