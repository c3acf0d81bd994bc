import com.brakkon.qmlcomponents 1.0

// One marker of the world map's tutorial overlay; the overlay sets its id and place.
QuarnTutorialMarker {
}
