"""Reads the question files the networkx oracle tests write.

Lines:  net directed|undirected N  /  arc A B [W]  /  ask WHAT [ARGUMENTS].
A weight W becomes both the "weight" and the "capacity" of the arc.
"""
import networkx as nx


def questions(path):
    """Yields (graph, words after "ask") for each question, in file order."""
    graph = None
    with open(path, encoding="ascii") as lines:
        for line in lines:
            words = line.split()
            if not words:
                continue
            if words[0] == "net":
                graph = nx.DiGraph() if words[1] == "directed" else nx.Graph()
                graph.add_nodes_from(range(1, int(words[2]) + 1))
            elif words[0] == "arc":
                ends = int(words[1]), int(words[2])
                if len(words) > 3:
                    graph.add_edge(*ends, weight=float(words[3]), capacity=float(words[3]))
                else:
                    graph.add_edge(*ends)
            elif words[0] == "ask":
                yield graph, words[1:]
