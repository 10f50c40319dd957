#!/usr/bin/env python3
"""Answers structural graph questions with networkx, to check tovo's procedures.

Input lines:  net directed|undirected N  /  arc A B  /  ask WHAT, WHAT being
cutpoints, bridges, euler, clique, independence, automorphisms or greedy.
One answer line per question: numbers separated by blanks (possibly none).
"""
import sys
from pathlib import Path

import networkx as nx
from networkx.algorithms.isomorphism import DiGraphMatcher, GraphMatcher

# The question-file reader is shared with the path procedures' oracle; the
# tests run this from the source tree: leave no compiled module there.
sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tests"))
from oracle_questions import questions  # noqa: E402


def answer(graph, what):
    if what == "cutpoints":
        return sorted(nx.articulation_points(graph))
    if what == "bridges":
        return [n for edge in sorted(tuple(sorted(e)) for e in nx.bridges(graph)) for n in edge]
    if what == "euler":
        connected = (nx.is_weakly_connected(graph) if graph.is_directed()
                     else nx.is_connected(graph))
        if not connected:
            return [0]
        if nx.is_eulerian(graph):
            return [2]
        return [1] if nx.has_eulerian_path(graph) else [0]
    if what == "clique":
        return [max(len(c) for c in nx.find_cliques(graph))]
    if what == "independence":
        return [max(len(c) for c in nx.find_cliques(nx.complement(graph)))]
    if what == "automorphisms":
        matcher = (DiGraphMatcher if graph.is_directed() else GraphMatcher)(graph, graph)
        return [sum(1 for _ in matcher.isomorphisms_iter())]
    if what == "greedy":
        colours = nx.greedy_color(graph, strategy=lambda g, c: sorted(g))
        return [colours[p] + 1 for p in sorted(graph)]
    raise ValueError(what)


def main(path):
    for graph, question in questions(path):
        print(" ".join(str(x) for x in answer(graph, question[0])))


if __name__ == "__main__":
    main(sys.argv[1])
