#pragma once

// The gentlest low-pass there is: one pole, 6 dB per octave. Enough to take the fizz off noise and
// square waves; a high-pass is the input minus this filter's output.
class OnePoleFilter {
public:
    void SetCutoff(double hz);
    float Next(float input);

private:
    float coefficient_ = 1.0f;
    float state_ = 0.0f;
};
