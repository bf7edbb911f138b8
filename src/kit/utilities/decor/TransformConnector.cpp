/*
 * Polls the transform once a frame and raises an event for each watched property that differs from
 * its last reported value. Initialize takes the starting position and rotation, so those two
 * report only later changes.
 */
#include "kit/utilities/decor/TransformConnector.h"

namespace Zerith
{

namespace
{

// In degrees.
constexpr float smallestTurn = 0.162f;

}

void TransformConnector::Initialize()
{
    Behaviour::Initialize();
    position = transform().position();
    rotation = transform().rotation();
}

void TransformConnector::Describe(Fields& fields)
{
    Behaviour::Describe(fields);
    fields("positionContorl", positionContorl);
    fields("rotationContorl", rotationContorl);
    fields("scaleContorl", scaleContorl);
}

void TransformConnector::LateUpdate()
{
    const Transform& pose = transform();
    if (positionContorl && pose.position() != position)
    {
        // Stored before the event, so a handler that moves the object again is reported next
        // frame.
        position = pose.position();
        onMove();
    }
    // Smaller turns are not stored, so they add up: two of 0.1 report once, at 0.2.
    if (rotationContorl && std::abs(DeltaAngle(rotation, pose.rotation())) >= smallestTurn)
    {
        rotation = pose.rotation();
        onRotate();
    }
    if (scaleContorl && pose.localScale() != scale)
    {
        scale = pose.localScale();
        onScale();
    }
}

}
