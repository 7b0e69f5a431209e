#pragma once

namespace quorbit {

class App;

// The price of the current investment's ticker in the master price register,
// for the reports. When the ticker has no price yet, or is not registered,
// the user is told what to do and the program goes to the introductory menu
// instead of returning. The current directory is the same afterwards.
float lookUpTickerPrice(App& app);

}  // namespace quorbit
