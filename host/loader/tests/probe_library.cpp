// SPDX-License-Identifier: MIT
// A library for the loader's tests: it exports probe_answer and nothing else.
// Built twice: the real one answers 42 more than the question, an impostor
// planted where a faulty lookup would go answers something else.
extern "C" __attribute__((visibility("default"))) int probe_answer(int question) { return question + PROBE_ANSWER; }
