/*
 * Builds the table that pairs each kind of mission task with the name it is serialized under. A
 * task class needs a place in the list below to get an entry.
 */
#include "game/meta/missions/tasks/TaskTable.h"

#include "game/meta/missions/tasks/BubbleTasks.h"
#include "game/meta/missions/tasks/ContactTasks.h"
#include "game/meta/missions/tasks/ProgressTasks.h"

namespace Hexpop
{

namespace
{

template <class... Kinds>
SerializableTable TableOf()
{
    // Expands to one entry per type, in the order given, such as "Zerith.Missions.ShootTask" for
    // ShootTask. Renaming a class therefore changes its entry's name as well.
    return {SerializableType::Of<Kinds>("Zerith.Missions." + TypeName(typeid(Kinds)))...};
}

}

SerializableTable MissionTaskKinds()
{
    return TableOf<FallTask, FallByColorTask, FallByIDTask, HitTask, HitByColorTask, HitByIdTask, ExplosionHitTask,
                   ChunkTask, ShootTask, ShootByIDTask, ShootByColorRowTask, PowerUpTask, PowerUpByIDTask,
                   HitCollisionTask, HitCollisionLavaTask, HitCollisionShardTask, HitBalloonByBulletTask,
                   BounceObstacleTask, BounceCircleObstacleTask, BounceAndHitTask, ReachCoinsTask, ReachScoreTask,
                   ReachScoreBonusTask, ReachScoreLimitedTask, ReachLevelTask, CompleteLevelByAnyTaskTask,
                   CompleteLevelByTaskTask, CompleteLevelByShootTask, CompleteLevelNoFallTask>();
}

}
