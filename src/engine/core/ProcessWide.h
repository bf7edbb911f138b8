#pragma once

namespace Vantra
{

// The process's one T, made on first use. It is never destroyed, so there is no order of destruction to get wrong.
template <class T>
T& ProcessWide()
{
    static T* const instance = new T();
    return *instance;
}

}
